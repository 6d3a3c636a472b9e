#include "KORBSplineCurve.h"
#include "KORBezierCurve.h"
#include "KORBezierSurface.h"
#include "KORCircle.h"
#include "KORCldGrid.h"
#include "KORCldSetOfPoints.h"
#include "KORCone.h"
#include "KORDictionary.h"
#include "KORGeoFactory.h"
#include "KORIForeignPCurve.h"
#include "KORIGeomContainer.h"
#include "KORITOVDomainBinder.h"
#include "KORLine.h"
#include "KOROrientable.h"
#include "KORPLine.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSimCurve.h"
#include "KORSplineLaw.h"
#include "KORTessScan.h"
#include "KORUserGeometry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
struct InterfaceRow
{
  const KORMetaClass* meta;
  const IID* id;
  const char* name;
  const KORMetaClass* baseMeta;
};
} // namespace

// Each interface's meta-class: its own name and identifier, class type Interface, the framework, the
// meta-class of its base interface, and its place in the dictionary under identifier and name.
TEST(InterfaceMetaClass, NameIdentifierTypeFrameworkAndBase)
{
  const std::vector<InterfaceRow> rows = {
    {KORGeometry::MetaObject(), &IID_KORGeometry, "KORGeometry", KORITOVObject::MetaObject()},
    {KORUserGeometry::MetaObject(), &IID_KORUserGeometry, "KORUserGeometry", KORGeometry::MetaObject()},
    {KORITOVContainer::MetaObject(), &IID_KORITOVContainer, "KORITOVContainer", KORBaseUnknown::MetaObject()},
    {KORGeoFactory::MetaObject(), &IID_KORGeoFactory, "KORGeoFactory", KORITOVContainer::MetaObject()},
    {KORITOVDomainBinder::MetaObject(), &IID_KORITOVDomainBinder, "KORITOVDomainBinder",
     KORBaseUnknown::MetaObject()},
    {KOROrientable::MetaObject(), &IID_KOROrientable, "KOROrientable", KORBaseUnknown::MetaObject()},
    {KORIGeomContainer::MetaObject(), &IID_KORIGeomContainer, "KORIGeomContainer", KORBaseUnknown::MetaObject()},
    {KORCurve::MetaObject(), &IID_KORCurve, "KORCurve", KORGeometry::MetaObject()},
    {KORBezierCurve::MetaObject(), &IID_KORBezierCurve, "KORBezierCurve", KORBSplineCurve::MetaObject()},
    {KORCircle::MetaObject(), &IID_KORCircle, "KORCircle", KORConic::MetaObject()},
    {KORLine::MetaObject(), &IID_KORLine, "KORLine", KORCurve::MetaObject()},
    {KORSimCurve::MetaObject(), &IID_KORSimCurve, "KORSimCurve", KOREdgeCurve::MetaObject()},
    {KORPCurve::MetaObject(), &IID_KORPCurve, "KORPCurve", KORCurve::MetaObject()},
    {KORPLine::MetaObject(), &IID_KORPLine, "KORPLine", KORPCurve::MetaObject()},
    {KORIForeignPCurve::MetaObject(), &IID_KORIForeignPCurve, "KORIForeignPCurve", KORPCurve::MetaObject()},
    {KORSurface::MetaObject(), &IID_KORSurface, "KORSurface", KORGeometry::MetaObject()},
    {KORCone::MetaObject(), &IID_KORCone, "KORCone", KORElementarySurface::MetaObject()},
    {KORBezierSurface::MetaObject(), &IID_KORBezierSurface, "KORBezierSurface", KORBSplineSurface::MetaObject()},
    {KORPointOnEdgeCurve::MetaObject(), &IID_KORPointOnEdgeCurve, "KORPointOnEdgeCurve",
     KORPointOnCurve::MetaObject()},
    {KORLaw::MetaObject(), &IID_KORLaw, "KORLaw", KORBaseUnknown::MetaObject()},
    {KORSplineLaw::MetaObject(), &IID_KORSplineLaw, "KORSplineLaw", KORLaw::MetaObject()},
    {KORTessScan::MetaObject(), &IID_KORTessScan, "KORTessScan", KORTessClay::MetaObject()},
    {KORCldGrid::MetaObject(), &IID_KORCldGrid, "KORCldGrid", KORCldUniCell::MetaObject()},
    {KORCldSetOfPoints::MetaObject(), &IID_KORCldSetOfPoints, "KORCldSetOfPoints", KORGeometry::MetaObject()},
  };
  for (const InterfaceRow& row : rows)
  {
    SCOPED_TRACE(row.name);
    ASSERT_NE(row.meta, nullptr);
    EXPECT_STREQ(row.meta->IsA(), row.name);
    EXPECT_TRUE(row.meta->GetClassId() == *row.id);
    EXPECT_EQ(row.meta->GetTypeOfClass(), Interface);
    EXPECT_STREQ(row.meta->GetFWname(), "GeometricObjects");
    EXPECT_EQ(row.meta->GetBaseMetaObject(), row.baseMeta);
    EXPECT_EQ(KORDictionary::Instance().FindMetaClass(*row.id), row.meta);
    EXPECT_EQ(KORDictionary::Instance().FindMetaClass(row.name), row.meta);
  }
  for (size_t i = 0; i < rows.size(); ++i)
    for (size_t j = i + 1; j < rows.size(); ++j)
      EXPECT_FALSE(*rows[i].id == *rows[j].id) << rows[i].name << " and " << rows[j].name;
}

TEST(InterfaceMetaClass, DerivedInterfaceIsAKindOfEveryBase)
{
  const KORMetaClass* line = KORPLine::MetaObject();
  for (const char* base : {"KORPLine", "KORPCurve", "KORCurve", "KORGeometry", "KORITOVObject", "KORBaseUnknown"})
    EXPECT_TRUE(line->IsAKindOf(base)) << base;
  EXPECT_FALSE(line->IsAKindOf("KORLine"));
  EXPECT_FALSE(line->IsAKindOf(IID_KORITOVContainer));
  EXPECT_TRUE(KORGeoFactory::MetaObject()->IsAKindOf(IID_KORITOVContainer));
}
