#include "devanagari/glyphs.h"
