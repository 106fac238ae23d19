#include "ephemeris/sun.h"
