#include "Connect/Framework/KORConnectInit.h"

#include "Connect/Framework/KORConnectIteration.h"

KORConnectInit::KORConnectInit(long iDimension) : _inits(iDimension > 0 ? iDimension : 1) {}

KORBoolean KORConnectInit::RunHomotopy(const long&, double*) { return 0; }

KORBoolean KORConnectInit::Reconverge(double*) { return 0; }

void KORConnectInit::GetInitPoint(double* oPoint) const
{
  KORCheckIterationPosition(_position, GetNumberOfInits(), "GetInitPoint");
  _inits.GetPoint(_position, oPoint);
}
