#ifndef KORReportBoundingCellsIterator_h
#define KORReportBoundingCellsIterator_h

#include "KORBaseUnknown_var.h"
#include "KORListPtrKORCell.h"

class KORBody;
class KORCell;

// The cells around a cell of a body: a face stands for itself, an edge for the faces it bounds (and
// itself on a free border), a vertex for the faces around it. The cells stay alive with their body.
class KORReportBoundingCellsIterator
{
public:
  KORReportBoundingCellsIterator() = default;
  KORReportBoundingCellsIterator(const KORBaseUnknown_var& iBody, const KORBaseUnknown_var& iCell);
  KORReportBoundingCellsIterator(const KORBody* iBody, const KORCell* iCell);
  KORReportBoundingCellsIterator(const KORReportBoundingCellsIterator& iOther) = default;
  KORReportBoundingCellsIterator& operator=(const KORReportBoundingCellsIterator& iOther) = default;
  virtual ~KORReportBoundingCellsIterator() = default;

  void Eval(const KORBody* iBody, const KORCell* iCell);
  void Reset() { _position = 0; }
  KORCell* Next();
  int Next(KORBaseUnknown_var& oCell, int& oDimension);
  int Size() const { return _cells.Size(); }

private:
  KORListPtrKORCell _cells;
  int _position = 0;
};

#endif
