#include "location/location_file.h"
