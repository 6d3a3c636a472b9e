#include "KORBSplineSurface.h"
#include "KORBezierSurface.h"
#include "KORCone.h"
#include "KORCylinder.h"
#include "KORElementarySurface.h"
#include "KORGeometry.h"
#include "KORImplementationKORVA.h"
#include "KOROlvModel.h"
#include "KOROlvSurfaceTestSupport.h"
#include "KORRevolutionSurface.h"
#include "KORSphere.h"
#include "KORSurfaceOlv.h"
#include "KORTabulatedCylinder.h"
#include "KORTorus.h"

#include <gtest/gtest.h>

using namespace KOROlvSurfaceTest;

TEST(KORSurfacePreCondOlv, InterfacesByTheSurfaceKind)
{
  KOROlvModelBuilder builder;
  const std::vector<double> axis{0, 0, 0, 0, 0, 5, 1, 2, 1, 0, 0};
  auto canonical = [&](double iKind) {
    std::vector<double> block{iKind};
    block.insert(block.end(), axis.begin(), axis.end());
    return AddCanonical(builder, block, {0.0, 1.0, 0.0, 1.0});
  };
  const int cylinder = canonical(7), cone = canonical(9), sphere = canonical(5), torus = canonical(11),
            revolution = canonical(6), unknownKind = canonical(8);
  const int grid = builder.Add(5, 2, {1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 0});
  const int plane = builder.Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  struct Row
  {
    int element;
    const IID& interface;
    int answer;
  };
  const Row rows[] = {
    {cylinder, KORSphere::ClassId(), 0},           {cylinder, KORBezierSurface::ClassId(), 1},
    {cylinder, KORCylinder::ClassId(), 1},         {cylinder, KORCone::ClassId(), 0},
    {cylinder, KORBSplineSurface::ClassId(), 0},   {cone, KORCone::ClassId(), 1},
    {cone, KORElementarySurface::ClassId(), 1},    {sphere, KORSphere::ClassId(), 1},
    {sphere, KORTabulatedCylinder::ClassId(), 0},  {torus, KORTorus::ClassId(), 1},
    {torus, KORGeometry::ClassId(), 1},            {revolution, KORRevolutionSurface::ClassId(), 1},
    {revolution, KORBSplineSurface::ClassId(), 1}, {revolution, KORTorus::ClassId(), 0},
    {unknownKind, KORSurface::ClassId(), 0},       {grid, KORBSplineSurface::ClassId(), 1},
    {grid, KORBezierSurface::ClassId(), 1},        {grid, KORElementarySurface::ClassId(), 0},
    {plane, KORSurface::ClassId(), 0},
  };
  for (const Row& row : rows)
    EXPECT_EQ(KORSurfacePreCondOlv(KOROlvModel::Instance().GetBoundObject(row.element), row.interface), row.answer)
      << row.element << " " << (&row - rows);
  EXPECT_EQ(KORSurfacePreCondOlv(nullptr, KORSurface::ClassId()), 0);
}
