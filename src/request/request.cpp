#include "request/request.h"
