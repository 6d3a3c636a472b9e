#ifndef KORCSGFaceLabel_h
#define KORCSGFaceLabel_h

#include "KORCSGServices.h"
#include "KORUnicodeString.h"

class KORCSGExpression;

// The label a node gives face (itysur, numsur) of its result: a primitive's own (a datum cutting a
// split hands it to the split, whose label it becomes), a unary operation's; empty for other nodes.
KORUnicodeString KORCSGFaceLabel(KORCSGExpression* iNode, const InfoPath& iFace);

#endif
