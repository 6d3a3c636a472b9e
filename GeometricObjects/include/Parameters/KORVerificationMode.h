#ifndef KORVerificationMode_h
#define KORVerificationMode_h

// Whether a limits constructor keeps its two ends as given or puts them in increasing order.
enum KORVerificationMode
{
  KORNoVerification = 0,
  KORVerifyOrder = 1
};

#endif
