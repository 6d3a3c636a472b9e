#ifndef KORRaisedId_h
#define KORRaisedId_h

#include "KORError.h"

// The id of the error of class Error that iCall raises; 0 when it raises none. An error of another
// class goes through.
template <class Error = KORError, class Call>
unsigned int KORRaisedId(Call&& iCall)
{
  try
  {
    iCall();
  }
  catch (const Error& iError)
  {
    return iError.GetId();
  }
  return 0;
}

#endif
