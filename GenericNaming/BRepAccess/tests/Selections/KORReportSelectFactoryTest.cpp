#include "KORBRepBody.h"
#include "KORBRepFace.h"
#include "KORBRepMakers.h"
#include "KORBrpGraph.h"
#include "KORBrpScope.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORNamingAtom.h"
#include "KORNamingEtiquette.h"
#include "KORReportErrors.h"
#include "KORReportGNAccess.h"
#include "KORReportSelect.h"

#include <gtest/gtest.h>

#include <memory>

TEST(KORReportSelectFactoryTest, KindsWithoutClassAndBadCells)
{
  KORBrpGraph* graph = new KORBrpGraph();
  KORBRepFactory factory;
  KORBRepBody* box = KORBRepMakers::MakeBox(factory, KORMathPoint(-1, 2, 0.5), 1, 2, 3);
  const KORBaseUnknown_var body(box);
  box->Release();
  KORBrpScope* scope = graph->CreateScope(3, 4);
  KORReportGNAccess::SetFeature(scope, body);
  const KORBaseUnknown_var face(box->GetFaces()[2]);
  for (int kind : {-1, 0, 4, 5, 6, 10})
    EXPECT_THROW(delete KORReportSelect::GetSelect(scope, face, kind), KORReportInternalError) << kind;
  EXPECT_THROW(delete KORReportSelect::GetSelect(scope, KORBaseUnknown_var(), 1), KORReportInputError);
  EXPECT_THROW(delete KORReportSelect::GetSelect(nullptr, face, 1), KORReportInputError);
  graph->Release();
}

TEST(KORReportSelectFactoryTest, StoredFormsOfNoClass)
{
  for (const char* text : {"1.X.3.abc0.", "1.s.", "1.", "", "17"})
  {
    KORString label(text);
    EXPECT_THROW(delete KORReportSelect::GetSelect(&label), KORReportInternalError) << text;
  }
  for (const _SEQUENCE_octet& octets : {_SEQUENCE_octet{1, 0, 0, 0, 'X', '.'}, _SEQUENCE_octet{1, 0, 0, 0, 'S'},
                                        _SEQUENCE_octet{}})
  {
    _SEQUENCE_octet label(octets);
    EXPECT_THROW(delete KORReportSelect::GetSelect(&label), KORReportInternalError) << label.length();
  }
  EXPECT_THROW(delete KORReportSelect::GetSelect(static_cast<KORString*>(nullptr)), KORReportInputError);
  EXPECT_THROW(delete KORReportSelect::GetSelect(static_cast<_SEQUENCE_octet*>(nullptr)), KORReportInputError);

  auto* atom = new KORNamingAtom("Face");
  EXPECT_THROW(delete KORReportSelect::GetSelect(atom, KORINamingContext_var()), KORReportInputError)
    << "an atom is no etiquette";
  for (const char* type : {"Bogus", "face", "Rsur", ""})
  {
    auto* typeAtom = new KORNamingAtom(type);
    auto* etiquette = new KORNamingEtiquette(typeAtom, KORListPtrKORNamingReference());
    typeAtom->Release();
    EXPECT_THROW(delete KORReportSelect::GetSelect(etiquette, KORINamingContext_var()), KORReportInputError) << type;
    etiquette->Release();
  }
  atom->Release();
  EXPECT_THROW(delete KORReportSelect::GetSelect(nullptr, KORINamingContext_var()), KORReportInputError);

  KORFeatureDocument* document = new KORFeatureDocument();
  for (const char* type : {"Pad", "BrpLocation", "brprsur"})
  {
    KORISpecObject_var feature(static_cast<KORBaseUnknown*>(document->CreateFeature(type, "Other")));
    EXPECT_THROW(delete KORReportSelect::GetSelect(feature), KORReportInputError) << type;
  }
  EXPECT_THROW(delete KORReportSelect::GetSelect(KORISpecObject_var()), KORReportInputError);
  document->Release();
}
