#ifndef KORHomotopyTestSupport_h
#define KORHomotopyTestSupport_h

#include "Support/KOREquationLocks.h"

#include "KORChildProcess.h"
#include "KORITOVObject.h"
#include "KORMathVector.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORSurfaceTOV.h"

#include <cstdint>
#include <iostream>
#include <string>

// The unit normal Su x Sv / |Su x Sv|: the sense in which the homotopies offset.
inline KORMathVector KORTestUnitNormalAt(const KORSurface& iSurface, const KORSurParam& iParam)
{
  KORMathVector du;
  KORMathVector dv;
  iSurface.EvalFirstDeriv(iParam, du, dv);
  KORMathVector normal = du ^ dv;
  normal.Normalize();
  return normal;
}

// Prints what the trace names a surface by, for the test process to compare.
inline void KORTestPrintTraceName(const KORITOVObject& iObject)
{
  std::cout << "[expected] " << iObject.IsA() << " Tag: " << iObject.GetPersistentTag() << std::endl;
}

// Expects the child's output to hold the traces of an extension across iSide and of its refusal, naming
// the surface as the child printed it.
inline void KORTestExpectExtensionTraced(const KORChildRun& iRun, const std::string& iOperator, int iSide)
{
  ASSERT_TRUE(iRun.Passed()) << iRun.Report();
  const std::string mark = "[expected] ";
  const std::size_t at = iRun.out.find(mark);
  ASSERT_NE(at, std::string::npos) << iRun.out;
  const std::size_t start = at + mark.size();
  const std::string name = iRun.out.substr(start, iRun.out.find('\n', start) - start);
  const std::string head = iOperator + " - Extrapolation of " + name;
  EXPECT_NE(iRun.out.find(head + "\n    Direction: " + std::to_string(iSide) + " with vector "), std::string::npos)
    << iRun.out;
  EXPECT_NE(iRun.out.find(head + " returns same MaxLimits.\n"), std::string::npos) << iRun.out;
}

#endif
