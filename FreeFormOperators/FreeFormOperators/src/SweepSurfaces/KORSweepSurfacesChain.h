#ifndef KORSweepSurfacesChain_h
#define KORSweepSurfacesChain_h

// Deletes a chain of results from its head, iteratively (a long chain cannot exhaust the stack).
template <class TResult>
void KORSweepSurfacesDestroyChain(TResult* iResult)
{
  while (iResult)
  {
    TResult* next = iResult->Next();
    delete iResult;
    iResult = next;
  }
}

#endif
