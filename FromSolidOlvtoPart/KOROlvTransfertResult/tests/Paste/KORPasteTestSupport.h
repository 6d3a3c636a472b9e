#ifndef KORPasteTestSupport_h
#define KORPasteTestSupport_h

#include "KORBRepBody.h"
#include "KORBody.h"
#include "KORFormat.h"
#include "KORIConvertEntity.h"
#include "KORListPtrKORFormat.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORMathPoint.h"
#include "KORMmPartContainer.h"
#include "KOROlvModelBuilder.h"
#include "KORReportServices.h"
#include "KORVABinding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// A legacy model and a part container to paste its elements into.
class KORPasteFixture : public testing::Test
{
protected:
  using Xyz = KOROlvModelBuilder::Xyz;

  KORPasteFixture() { GetStaticSpaceReport()->Clear(); }
  ~KORPasteFixture() override
  {
    GetStaticSpaceReport()->Clear();
    _part->Release();
  }

  // The element converted by its own converter into the part, in one format.
  KORListValKORBaseUnknown_var Convert(int iElement, const char* iFormat)
  {
    KORBaseUnknown* bound = KORVABindInterface(iElement, KORIConvertEntity::ClassId(), 1);
    const KORIConvertEntity_var converter(bound);
    if (bound)
      bound->Release();
    EXPECT_TRUE(converter) << "no converter for element " << iElement;
    KORListPtrKORFormat formats;
    formats.Append(KORFormat::GetRegisteredFormat(iFormat));
    return converter ? converter->ConvertEntity(&formats, _part) : KORListValKORBaseUnknown_var();
  }

  // The B-rep body a feature holds; null when none.
  static KORBRepBody* BodyOf(const KORBaseUnknown_var& iFeature) { return KORBRepBody::From(KORBody_var(iFeature)); }

  // A straight edge of the legacy model between two points.
  int Segment(const Xyz& iFrom, const Xyz& iTo)
  {
    const Xyz d{iTo[0] - iFrom[0], iTo[1] - iFrom[1], iTo[2] - iFrom[2]};
    return _model.Line(iFrom, d, 0.0, std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]));
  }
  // A planar face of the legacy model bounded by the polygon through the corners.
  int Polygon(const std::vector<Xyz>& iCorners, std::vector<int>* oEdges = nullptr)
  {
    std::vector<int> edges;
    for (size_t i = 0; i < iCorners.size(); ++i)
      edges.push_back(Segment(iCorners[i], iCorners[(i + 1) % iCorners.size()]));
    if (oEdges)
      *oEdges = edges;
    return _model.Face(PlaneThrough(iCorners), {edges});
  }
  int PlaneThrough(const std::vector<Xyz>& iCorners)
  {
    const Xyz& a = iCorners[0];
    const Xyz u{iCorners[1][0] - a[0], iCorners[1][1] - a[1], iCorners[1][2] - a[2]};
    const Xyz w{iCorners[2][0] - a[0], iCorners[2][1] - a[1], iCorners[2][2] - a[2]};
    return _model.Plane(a, u, w);
  }

  static bool Near(const KORMathPoint& iPoint, const Xyz& iExpected, double iTolerance = 1e-12)
  {
    return iPoint.DistanceTo(KORMathPoint(iExpected[0], iExpected[1], iExpected[2])) <= iTolerance;
  }

  KOROlvModelBuilder _model;
  KORMmPartContainer* _part = new KORMmPartContainer;
};

#endif
