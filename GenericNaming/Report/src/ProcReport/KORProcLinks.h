#ifndef KORProcLinks_h
#define KORProcLinks_h

#include "KORBrpLists.h"

class KORBrpObject;

// The single operand node of a copy link; the input error when the node or the list is missing or the
// list does not hold exactly one node.
KORBrpObject* KORProcSingleOperand(KORBrpObject* iNode, KORListPtrKORBrpObject* iOperands);

// Names the node, as a creation node, by the octet form of the operand node's label.
void KORProcNameByLabel(KORBrpObject* iNode, KORBrpObject* iOperand);

#endif
