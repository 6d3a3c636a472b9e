#include "KORMatchDeviationReport.h"

#include "KORTOVOutput.h"
#include "KORTransitionDeviationResult.h"

void KORMatchPrintDeviation(long iRequested, const KORTransitionDeviationResult& iResult)
{
  KORTOVOutput& out = KORTOVOutput::_std_out;
  const char* stars = "*************************************************";
  out << stars << KORTOVOutput::endl;
  out << "*              MAX DEVIATION                    *" << KORTOVOutput::endl;
  out << "* Transition demandee: " << iRequested << KORTOVOutput::endl;
  out << "* Transition obtenue :                          " << KORTOVOutput::endl;
  out << "* Deviation point:       " << iResult.values[0] << KORTOVOutput::endl;
  out << "* Deviation normale(deg):" << iResult.values[1] << KORTOVOutput::endl;
  out << "* Deviation crosstg(deg):" << iResult.values[2] << KORTOVOutput::endl;
  out << "* Deviation curvature:   " << iResult.values[3] << KORTOVOutput::endl;
  out << "* Deviation ratio curv:  " << iResult.values[4] << KORTOVOutput::endl;
  out << stars << KORTOVOutput::endl;
}
