#ifndef KORPasteOlvFace_h
#define KORPasteOlvFace_h

#include "KORPasteOlv3DElementByEngine.h"

// The converter of a legacy face ("KOR_6_1"): a surface datum; the face's cells named 1, the cells of its border
// edges 2, 3, ... in their order.
class KORPasteOlvFace : public KORPasteOlv3DElementByEngine
{
  KORDeclareClass

public:
  explicit KORPasteOlvFace(KORBaseUnknown* iElementObject) : KORPasteOlv3DElementByEngine(iElementObject) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  int GenerateJournal(KORM2NuvEngineOlv* iEngine, KORM2NuvTransfer* iTransfer, int iFailedCount, KORBody_var& iBody,
                      KORTOVJournalList** oJournal) override;
  int GetFeatureKind(int iFailedCount) override;
};

#endif
