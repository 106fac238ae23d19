#include "panchang/tithi.h"
