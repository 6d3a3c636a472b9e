#ifndef KORPasteOlvJournal_h
#define KORPasteOlvJournal_h

#include "KORListPtrKORCell.h"

#include <vector>

class KORBody;
class KORCell;
class KORM2NuvEngineOlv;
class KORM2NuvTransfer;
class KORTOVJournalList;

// What the engine-based converters share to name a body's cells: creation items numbered after the
// legacy faces and edges the cells were made from.

// The cells made from a legacy element, by whichever of the two was given.
struct KORPasteOlvCells
{
  KORM2NuvEngineOlv* engine = nullptr;
  KORM2NuvTransfer* transfer = nullptr;

  bool HasOneSource() const { return (engine != nullptr) != (transfer != nullptr); }
  void Of(int iElement, KORListPtrKORCell& oCells) const;
};

// One creation item of the cell numbered iNumber.
void KORPasteOlvReportCell(KORTOVJournalList& ioJournal, KORCell* iCell, long iNumber);
// Every cell made from the element, numbered iNumber; a null cell is only traced.
void KORPasteOlvReportElement(KORTOVJournalList& ioJournal, const KORPasteOlvCells& iCells, int iElement,
                              long iNumber);
// The cells that bound the body: the edges its faces use once (the borders of its holes and open
// sides), or for a wire its end vertices.
void KORPasteOlvBoundingCells(const KORBody* iBody, KORListPtrKORCell& oCells);
// The legacy faces of a B-rep or skin with their numbers (from 1), in walk order; a failed read
// raises KORCSGError.
struct KORPasteOlvFaceRecord
{
  int number = 0;
  int element = 0;
};
std::vector<KORPasteOlvFaceRecord> KORPasteOlvFacesOf(int iElement);

#endif
