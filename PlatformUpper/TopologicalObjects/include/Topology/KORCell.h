#ifndef KORCell_h
#define KORCell_h

#include "KORGeometry.h"

class KORBody;
class KORBoundedCellsIterator;

extern const IID IID_KORCell;

// A topological cell (volume 3, face 2, edge 1, vertex 0): a geometry with a persistent tag. A cell
// that an operation removed from its body reports itself null (IsNull).
class KORCell : public KORGeometry
{
  KORDeclareInterface(KORCell)

public:
  virtual short GetDimension() const = 0;
  // The cells of the next higher dimension that this cell bounds in the body, once per use, each with
  // the cell's orientation in it; a new iterator the caller deletes. Null for a cell not in the body.
  virtual KORBoundedCellsIterator* CreateBoundedCellsIterator(const KORBody* iBody) const = 0;
};

KORDeclareHandler(KORCell, KORGeometry);

#endif
