#include "playfield/DummyBlock.h"

// Everything a slot knows is in its header: its shape and its object's position.
