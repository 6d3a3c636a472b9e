#ifndef KORRollingEdgeTestSupport_h
#define KORRollingEdgeTestSupport_h

#include "KORCurve.h"
#include "KORLine.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

// A container with the floor z = 0 over [-5, 5] x [-5, 5] and the segments the balls roll along.
class KORRollingEdgeFixture : public ::testing::Test
{
protected:
  KORPlane* Floor()
  {
    KORPlane* plane = container.PlaneZ0();
    KORSurLimits limits;
    limits.SetExtremities(-5., -5., 5., 5., nullptr);
    plane->SetLimits(limits);
    return plane;
  }
  KORCurve* Segment(const KORMathPoint& iFrom, const KORMathPoint& iTo)
  {
    return container.Factory()->CreateLine(iFrom, iTo);
  }

  KOROperatorTestContainer container;
  double resolution = container.Resolution();
};

#endif
