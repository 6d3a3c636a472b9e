#ifndef KORCSGDatumNodes_h
#define KORCSGDatumNodes_h

class KORCSGExpression;
class KORCSGSolid;

// The node of a legacy primitive kind that is always migrated as a datum: a plane (99), a volume
// (16), a surface (102), a face (104), a skin (106), and a generic datum for a pyramid (6), a
// projection (14) and an import (46). Null for any other kind. Raises as the node's construction does.
KORCSGExpression* KORCSGCreateDatumNode(int iSubtype, int iAddress, KORCSGSolid* iSolid);

#endif
