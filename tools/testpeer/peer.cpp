// The scripted server peer (being written).
#include "testpeer/peer.h"
