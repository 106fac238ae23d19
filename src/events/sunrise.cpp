#include "events/sunrise.h"
