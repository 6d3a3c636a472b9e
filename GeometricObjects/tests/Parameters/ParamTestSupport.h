#ifndef ParamTestSupport_h
#define ParamTestSupport_h

#include "KORCrvParamReference.h"
#include "KORGeometricObjectsInputError.h"
#include "KORGeometricObjectsInternalError.h"
#include "Parameters/KORKnotParamConversion.h"
#include "KORSurParamReference.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What a raised modeler error carried.
struct RaisedError
{
  bool raised = false;
  bool internal = false;
  unsigned int id = 0;
  std::vector<std::string> texts;
  std::vector<double> reals;
  std::string file;
};

template <class Call>
RaisedError CatchModelerError(Call iCall)
{
  RaisedError result;
  auto keep = [&result](const KORError& iError, bool iInternal) {
    result.raised = true;
    result.internal = iInternal;
    result.id = iError.GetId();
    result.file = iError.GetFile();
    for (int i = 1; i <= iError.GetStringParameterCount(); ++i)
      result.texts.emplace_back(iError.GetStringParameter(i));
    for (int i = 1; i <= iError.GetRealParameterCount(); ++i)
      result.reals.push_back(iError.GetRealParameter(i));
  };
  try
  {
    iCall();
  }
  catch (const KORGeometricObjectsInternalError& iError)
  {
    keep(iError, true);
  }
  catch (const KORGeometricObjectsInputError& iError)
  {
    keep(iError, false);
  }
  return result;
}

// Internal error 0x2000a on empty limits, with the operation and the class.
inline void ExpectEmptyLimitsError(const RaisedError& iError, const char* iOperation, const char* iClass)
{
  EXPECT_TRUE(iError.raised && iError.internal) << iOperation;
  EXPECT_EQ(iError.id, 0x2000au) << iOperation;
  EXPECT_EQ(iError.texts, (std::vector<std::string>{iOperation, iClass}));
  EXPECT_EQ(iError.file, std::string("GeometricObjects\\GeometricImpl.m\\src\\") + iClass) << iOperation;
}

// Internal error 0x20009 for a parameter that no geometry converts; iReference, when given, is the
// reference class whose source the error reports.
inline void ExpectNotValuable(const RaisedError& iError, const char* iOperation, const char* iReference = nullptr)
{
  EXPECT_TRUE(iError.raised && iError.internal) << iOperation;
  EXPECT_EQ(iError.id, 0x20009u) << iOperation;
  EXPECT_EQ(iError.texts, (std::vector<std::string>{iOperation}));
  if (iReference)
  {
    EXPECT_EQ(iError.file, std::string("GeometricObjects\\GeometricImpl.m\\src\\") + iReference) << iOperation;
  }
}

// A curve reference on a knot vector, as a curve with that knot vector hands out.
class TestKnotCrvReference : public KORCrvParamReference
{
public:
  explicit TestKnotCrvReference(const KORKnotVector* iKnots) : knots(iKnots) {}
  double ComputeGlobalParam(const KORParamData& iParam) const override
  {
    return KORKnotParamConversion::ComputeGlobalParam(knots, iParam);
  }
  void ComputeLocalPosition(double iGlobal, KORParamData& oParam) const override
  {
    KORKnotParamConversion::ComputeLocalPosition(knots, iGlobal, oParam);
  }
  void ComputeLocalPositions(double iGlobal1, KORParamData& oParam1, double iGlobal2,
                             KORParamData& oParam2) const override
  {
    KORKnotParamConversion::ComputeLocalPositions(knots, iGlobal1, oParam1, iGlobal2, oParam2);
  }
  const KORKnotVector* knots;
};

// A surface reference on two knot vectors (null for one patch in that direction).
class TestKnotSurReference : public KORSurParamReference
{
public:
  TestKnotSurReference(const KORKnotVector* iKnotsU, const KORKnotVector* iKnotsV) : knotsU(iKnotsU), knotsV(iKnotsV) {}
  double ComputeGlobalParamU(const KORParamData& iParam) const override
  {
    return KORKnotParamConversion::ComputeGlobalParam(knotsU, iParam);
  }
  double ComputeGlobalParamV(const KORParamData& iParam) const override
  {
    return KORKnotParamConversion::ComputeGlobalParam(knotsV, iParam);
  }
  void ComputeGlobalParams(const KORParamData& iU, double& oU, const KORParamData& iV, double& oV) const override
  {
    oU = ComputeGlobalParamU(iU);
    oV = ComputeGlobalParamV(iV);
  }
  void ComputeLocalPositionU(double iGlobal1, KORParamData& oParam1, double iGlobal2,
                             KORParamData& oParam2) const override
  {
    KORKnotParamConversion::ComputeLocalPositions(knotsU, iGlobal1, oParam1, iGlobal2, oParam2);
  }
  void ComputeLocalPositionU(double iGlobal, KORParamData& oParam) const override
  {
    KORKnotParamConversion::ComputeLocalPosition(knotsU, iGlobal, oParam);
  }
  void ComputeLocalPositionV(double iGlobal1, KORParamData& oParam1, double iGlobal2,
                             KORParamData& oParam2) const override
  {
    KORKnotParamConversion::ComputeLocalPositions(knotsV, iGlobal1, oParam1, iGlobal2, oParam2);
  }
  void ComputeLocalPositionV(double iGlobal, KORParamData& oParam) const override
  {
    KORKnotParamConversion::ComputeLocalPosition(knotsV, iGlobal, oParam);
  }
  void ComputeLocalPositions(double iU, KORParamData& oU, double iV, KORParamData& oV) const override
  {
    ComputeLocalPositionU(iU, oU);
    ComputeLocalPositionV(iV, oV);
  }
  const KORKnotVector* knotsU;
  const KORKnotVector* knotsV;
};

#endif
