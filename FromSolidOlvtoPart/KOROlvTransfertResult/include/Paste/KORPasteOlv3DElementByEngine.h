#ifndef KORPasteOlv3DElementByEngine_h
#define KORPasteOlv3DElementByEngine_h

#include "KORPasteOlv3DElement.h"

class KORBody_var;
class KORListPtrKORCell;
class KORM2NuvEngineOlv;
class KORM2NuvTransfer;

// A converter whose geometry is the body the legacy transfer engine makes of the element: the kind
// names the body's cells after the element's faces and edges (GenerateJournal) and chooses the
// feature that carries it (GetFeatureKind). Sub-elements that the engine could not transfer make the
// conversion partial, each told to the user.
class KORPasteOlv3DElementByEngine : public KORPasteOlv3DElement
{
  KORDeclareClass

public:
  explicit KORPasteOlv3DElementByEngine(KORBaseUnknown* iElementObject) : KORPasteOlv3DElement(iElementObject) {}

  void Migre(const KORListPtrKORFormat* iFormats, KORListValKORBaseUnknown_var& oResult) override;
  // Debugging aid with CSGDEBUG: one curve datum "Hole boundaries[ of <identifier>]" holding a wire
  // body per bounding edge given.
  virtual void NotMigratedFacesBoundaries(KORBody_var& iBody, KORListPtrKORCell& iCells);
  // A new journal naming the body's cells, handed over through oJournal; exactly one of the engine and
  // the transfer gives the cells made from each element (0, no journal, otherwise).
  virtual int GenerateJournal(KORM2NuvEngineOlv* iEngine, KORM2NuvTransfer* iTransfer, int iFailedCount,
                              KORBody_var& iBody, KORTOVJournalList** oJournal) = 0;
  virtual int GetFeatureKind(int iFailedCount) = 0;
};

#endif
