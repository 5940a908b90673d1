#include "ui/frames/TFrame_Rule.h"
