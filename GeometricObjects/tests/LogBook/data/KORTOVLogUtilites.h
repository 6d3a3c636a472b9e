#ifndef KORTOVLogUtilites_h
#define KORTOVLogUtilites_h

// The functions that replay programs call, and the test classes their session used.
#include "KORTOVLogFile.h"

#define tovout KORTOVOutput::_std_out
#define tovendl KORTOVOutput::endl

void DelOpLog(KORTOVOperator* iOperator);

class KORTestFactory : public KORGeoFactory
{
};

class KORTestCurve : public KORCurve
{
};

class KORTestOperator : public KORTOVOperator
{
};

template <class... Arguments>
KORTestOperator* CreateTestOperator(KORGeoFactory* iFactory, const Arguments&... iArguments);

#endif
