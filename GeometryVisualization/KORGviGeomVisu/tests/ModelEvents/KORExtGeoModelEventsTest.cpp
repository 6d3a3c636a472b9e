#include "Support/KORGviGeomVisuTestSupport.h"
#include "Support/KORGviGoldenRoot.h"
#include "Support/KORGviPropertyValues.h"

#include "KOR3DBoundingSphere.h"
#include "KORCircle.h"
#include "KORError.h"
#include "KORExtIGeoVisu.h"
#include "KORIModelEvents.h"
#include "KORMetaClass.h"
#include "KORModifyAttribut.h"
#include "KORRootContainerTOV.h"
#include "KORSurfacicRep.h"
#include "KORTOVOutput.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace
{
// The golden container of every geometry type but the foreign ones.
struct GoldenVisuRoot : KORGviGoldenRoot
{
  GoldenVisuRoot() : KORGviGoldenRoot("fuzz/corpus/golden-every-type") {}
};
} // namespace

// Through the dictionary, every object of the golden container either has no 3D visualisation or
// builds one custom representation of one primitive with the default attribute set and a bounding
// element; the types of the curve and plane members all answer; every geometry and the root answer
// their model events.
TEST(KORExtGeoModelEventsTest, GoldenContainerTypesAnswerThroughTheDictionaryOrAreSkipped)
{
  GoldenVisuRoot golden;
  ASSERT_TRUE(golden.loaded);
  const std::vector<KORTOVObject*> objects = golden.Objects();
  ASSERT_GT(objects.size(), 40u);
  std::set<std::string> answered, skipped;
  for (KORTOVObject* object : objects)
  {
    const std::string type = object->GetMetaObject()->GetClassName();
    SCOPED_TRACE(type);
    KORGviVisuPtr visu = KORGviVisu3D(object);
    if (!visu)
    {
      skipped.insert(type);
      continue;
    }
    answered.insert(type);
    std::unique_ptr<KORRep> rep(visu->BuildRep());
    if (!rep)
      continue; // nothing to show (an empty polyline)
    // Surfaces are shaded: one mesh (primitive kind 2) in a surfacic representation.
    const bool shaded = dynamic_cast<const KORSurfacicRep*>(rep.get()) != nullptr;
    ASSERT_TRUE(shaded || dynamic_cast<const KOR3DCustomRep*>(rep.get()));
    ASSERT_EQ(rep->GetGraphicPrimitiveCount(), 1);
    EXPECT_EQ(rep->GetGraphicPrimitiveAttribut(0)->GetWord(0), shaded ? 0xFD014020u : 0xFD014000u);
    EXPECT_EQ(rep->GetGraphicPrimitiveAttribut(0)->GetWord(1), 0xFFu);
    EXPECT_TRUE(dynamic_cast<const KOR3DBoundingSphere*>(rep->GetBoundingElement()));

    KORIModelEvents* events = nullptr;
    EXPECT_EQ(KORDictionary::Instance().QueryExtension(object, IID_KORIModelEvents, reinterpret_cast<void**>(&events)),
              S_OK);
    if (events)
      events->Release();
  }
  for (const char* type : {"KORCircleTOV", "KOREllipseTOV", "KORLineTOV", "KORPlaneTOV", "KORNurbsCurveTOV",
                           "KORPCircleTOV", "KORPEllipseTOV", "KORPLineTOV", "KORPNurbsTOV", "KORPSplineTOV",
                           "KORSplineCurveTOV", "KORPParabolaTOV", "KORPHyperbolaTOV", "KORPCurveEquationTOV",
                           "KORConeTOV", "KORCylinderTOV", "KORNurbsSurfaceTOV", "KOROffsetSurfaceTOV",
                           "KORRevolutionSurfaceTOV", "KORSphereTOV", "KORTabulatedCylinderTOV", "KORTorusTOV"})
    EXPECT_TRUE(answered.count(type)) << type << (skipped.count(type) ? " is skipped" : " is not in the container");
  KORIModelEvents* events = nullptr;
  EXPECT_EQ(KORDictionary::Instance().QueryExtension(golden.Root(), IID_KORIModelEvents, reinterpret_cast<void**>(&events)),
            S_OK);
  if (events)
    events->Release();
}

// The model events of a geometry reach the 3D visualisation connected to them: a lineic change
// dispatched on a circle recolours the circle's representation; one it does not handle leaves it.
TEST(KORExtGeoModelEventsTest, DispatchedChangesReachTheConnectedVisualisation)
{
  KORGviContainer container;
  KORBaseUnknown* circle = KORGviImplementation(container.factory->CreateCircle(2.));
  KORIModelEvents* events = nullptr;
  ASSERT_EQ(KORDictionary::Instance().QueryExtension(circle, IID_KORIModelEvents, reinterpret_cast<void**>(&events)), S_OK);
  EXPECT_STREQ(events->GetMetaObject()->GetClassName(), "TIEKORIModelEventsKORExtGeoModelEvents");
  KORGviVisuPtr visu = KORGviVisu3D(circle);
  ASSERT_TRUE(visu);
  ASSERT_TRUE(visu->GiveRep());
  const auto* custom = static_cast<const KOR3DCustomRep*>(visu->GetRep());
  events->ConnectTo(visu.get());
  events->Dispatch(KORModify(circle, IID_KORILineicGraphicProperties, 0));
  EXPECT_EQ(custom->GetGraphicPrimitiveAttribut(0)->GetWord(0), 0xFD014000u);
  auto* values = new KORGviLineicValues;
  values->red = 0x80, values->lineType = 3, values->thickness = 2;
  events->Dispatch(KORModifyAttribut(circle, IID_KORILineicGraphicProperties, values, 0));
  values->Release();
  EXPECT_EQ(custom->GetGraphicPrimitiveAttribut(0)->GetWord(0), 0xFF034200u);
  EXPECT_EQ(custom->GetGraphicPrimitiveAttribut(0)->GetWord(1), 0x80141EFFu);
  events->DeconnectFrom(visu.get());
  events->Release();
}
