#ifndef KORResultCursor_h
#define KORResultCursor_h

// Moves the cursor of an iteration over a chain of result nodes of one kind: to the head when it is
// clear, else to the next node. True while it designates a node.
template <class Node>
unsigned char KORAdvanceResultCursor(Node*& ioCursor, Node* iHead)
{
  ioCursor = ioCursor ? static_cast<Node*>(ioCursor->GetNext()) : iHead;
  return ioCursor ? 1 : 0;
}

#endif
