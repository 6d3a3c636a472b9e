#include "KOROlvRoutines.h"

#include "KOROlvCodes.h"
#include "KOROlvModel.h"

#include <cstring>
#include <vector>

namespace
{
// Room for a scripted answer of a chamfer or draft element.
constexpr int kMostUnaryIntegers = 4096;

// The scripted integers (zeros past what was scripted) and reals of a routine.
bool ScriptedUnary(const char* iRoutine, std::vector<int>& oIntegers, double* oReals, int iRealCount, int& oCode)
{
  oIntegers.assign(kMostUnaryIntegers, 0);
  KOROlvScriptedCall(iRoutine, oIntegers.data(), kMostUnaryIntegers, oReals, iRealCount, oCode);
  return oCode == 0;
}

// A work array of the iCount integers from iFirst of the answer; a count that leaves the answer is
// refused.
bool UnaryList(const std::vector<int>& iIntegers, int iFirst, int iCount, void*& oArray, int& oCode)
{
  oArray = nullptr;
  if (iCount < 0 || iCount > kMostUnaryIntegers - iFirst)
  {
    oCode = KOROlvCode::BadShape;
    return false;
  }
  int code = KOROlvCode::BadShape;
  altes((iCount + 1) / 2, oArray, code);
  if (code || !oArray)
  {
    oCode = KOROlvCode::BadShape;
    return false;
  }
  if (iCount > 0)
    std::memcpy(oArray, iIntegers.data() + iFirst, sizeof(int) * static_cast<size_t>(iCount));
  return true;
}
} // namespace

void soclch5(const int& iElement, int& oCount, int& oCode)
{
  (void)iElement;
  int count = 0;
  KOROlvScriptedCall("soclch5", &count, 1, nullptr, 0, oCode);
  if (!oCode)
    oCount = count;
}

void soclcha(const int& iElement, const int& iCount, int* oTable, int& oCode)
{
  (void)iElement;
  if (iCount < 0 || iCount > kMostUnaryIntegers / 7 || (iCount > 0 && !oTable))
  {
    oCode = KOROlvCode::BadShape;
    return;
  }
  std::vector<int> values;
  if (!ScriptedUnary("soclcha", values, nullptr, 0, oCode))
    return;
  std::memcpy(oTable, values.data(), sizeof(int) * 7 * static_cast<size_t>(iCount));
}

void socld1(const int& iElement, int& oType, int& oIferm, int& oPropagation, int& oUnused, void*& oPartings,
            int& oPartingCount, int& oBlocCount, int& oCode)
{
  (void)iElement;
  std::vector<int> values;
  if (!ScriptedUnary("socld1", values, nullptr, 0, oCode) || !UnaryList(values, 6, values[5], oPartings, oCode))
    return;
  oType = values[0];
  oIferm = values[1];
  oPropagation = values[2];
  oUnused = values[3];
  oBlocCount = values[4];
  oPartingCount = values[5];
}

void socld2(const int& iElement, const int& iBloc, int& oImplicit, double* oDirection, int& oDirElement,
            int& oUnused, void*& oNeutrals, int& oNeutralCount, int& oConstraintCount, int& oCode)
{
  (void)iElement, (void)iBloc;
  std::vector<int> values;
  double direction[3] = {};
  if (!oDirection)
  {
    oCode = KOROlvCode::BufferTooSmall;
    return;
  }
  if (!ScriptedUnary("socld2", values, direction, 3, oCode) || !UnaryList(values, 5, values[4], oNeutrals, oCode))
    return;
  oImplicit = values[0];
  oDirElement = values[1];
  oUnused = values[2];
  oConstraintCount = values[3];
  oNeutralCount = values[4];
  std::memcpy(oDirection, direction, sizeof direction);
}

void socld3(const int& iElement, const int& iBloc, const int& iConstraint, double& oAngle, void*& oFaces,
            int& oFaceCount, int& oCode)
{
  (void)iElement, (void)iBloc, (void)iConstraint;
  std::vector<int> values;
  double angle = 0.0;
  if (!ScriptedUnary("socld3", values, &angle, 1, oCode) || !UnaryList(values, 1, values[0], oFaces, oCode))
    return;
  oFaceCount = values[0];
  oAngle = angle;
}

void lecpil(const int& iStack, const int& iRank, double& oValue, int& oCode)
{
  const std::vector<int>* stack = KOROlvModel::Instance().FindStack(iStack);
  if (!stack || !KOROlvModel::Instance().IsValueStack(iStack))
  {
    oCode = KOROlvCode::UnknownStack;
    return;
  }
  if (iRank < 1 || iRank > static_cast<int>(stack->size()))
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  double value = 0.0;
  KOROlvScriptedCall("lecpil", nullptr, 0, &value, 1, oCode);
  if (!oCode)
    oValue = value;
}
