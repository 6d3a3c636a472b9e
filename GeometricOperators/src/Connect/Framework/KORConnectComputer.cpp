#include "Connect/Framework/KORConnectComputer.h"

#include "KORGeoOpeThrow.h"

KORConnectComputer::~KORConnectComputer()
{
  _factory = nullptr;
  _commonCurve = nullptr;
  _commonParam = nullptr;
}

long KORConnectComputer::GetInitIndex() const
{
  KORGeoOpeThrowInternalError(0x20005, "KORConnectComputer::GetInitIndex");
}

const double* KORConnectComputer::GetInitPoint() const
{
  KORGeoOpeThrowInternalError(0x20005, "KORConnectComputer::GetInitIndex");
}

KORBoolean KORConnectComputer::ReportInit(KORPCurve*, long, double*, double*, KORBoolean*)
{
  KORGeoOpeThrowInternalError(0x20005, "KORConnectComputer::ReportInit");
}

KORBoolean KORConnectComputer::IsValidResult(KORMathSetOfPointsND*) const { return 1; }
