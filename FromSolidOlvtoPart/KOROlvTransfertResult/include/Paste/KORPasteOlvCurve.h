#ifndef KORPasteOlvCurve_h
#define KORPasteOlvCurve_h

#include "KORPasteOlv3DElementByEngine.h"

// The converter of a legacy curve ("KOR_3_1", "KOR_3_2", "KOR_12_1", "KOR_20_1" to "KOR_24_1", "KOR_46_1"): a curve
// datum holding the wire, its end vertices named 1, 2.
class KORPasteOlvCurve : public KORPasteOlv3DElementByEngine
{
  KORDeclareClass

public:
  explicit KORPasteOlvCurve(KORBaseUnknown* iElementObject) : KORPasteOlv3DElementByEngine(iElementObject) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  int GenerateJournal(KORM2NuvEngineOlv* iEngine, KORM2NuvTransfer* iTransfer, int iFailedCount, KORBody_var& iBody,
                      KORTOVJournalList** oJournal) override;
  int GetFeatureKind(int iFailedCount) override;
};

#endif
