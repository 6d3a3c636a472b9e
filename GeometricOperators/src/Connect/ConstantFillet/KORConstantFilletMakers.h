#ifndef KORConstantFilletMakers_h
#define KORConstantFilletMakers_h

#include "Connect/KORConnectToolKit.h"

// The constant fillet's row of the tool kit: its computers and pieces between two surfaces, a point
// and a surface, two curves; its system between two surfaces and its start finder on a p-curve.
KORConnectToolMakers KORConstantFilletToolMakers();

#endif
