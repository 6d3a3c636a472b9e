#include "KORImplHLRNuvPlaneView.h"

#include "KORBodyHLRPlaneView.h"
#include "KORDictionary.h"
#include "KORIHLRPlaneView.h"
#include "TIE_KORIHLRPlaneView.h"

KORImplementClass(KORImplHLRNuvPlaneView, DataExtension, KORExtensionAdapter, GeometryVisualization)
KORImplementTIE(KORIHLRPlaneView, KORImplHLRNuvPlaneView)

namespace
{
const int hlrPlaneViewRegistration = [] {
  KORDictionary& dictionary = KORDictionary::Instance();
  for (const char* lateType : {"KORMKBody", "KOR_5_1", "KOR_5_2", "KOR_6_1", "KOR_7_1", "KOR_17_1", "KOR_17_2",
                               "KOR_18_1", "KOR_18_2", "KOR_63_2", "KOR_63_3", "KOR_63_4", "KOR_63_5", "KOR_64_1",
                               "KOR__253_52", "KORKORSOLCR_254_0", "KORKORSOLCR_254_1"})
    dictionary.AddLateTypeExtension(lateType, KORIHLRPlaneView::MetaObject(), &KORImplHLRNuvPlaneView::CreateItself);
  return 0;
}();
} // namespace

KORHLRPlaneView* KORImplHLRNuvPlaneView::CreateHLRPlaneView() { return new KORBodyHLRPlaneView(); }
