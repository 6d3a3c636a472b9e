#ifndef KORMK_NTOVTopology_h
#define KORMK_NTOVTopology_h

#include "KORMK_NTOV.h"

// The automatic saving of the topology library. It keeps no replay files: each granted save is only
// counted.
class KORMK_NTOVTopology : public KORMK_NTOV
{
public:
  KORMK_NTOVTopology() = default;

  void DoSave(KORGeometry**, const char*, const KORMKDumpOneLine*) override { ++_NumberOfSaveDone; }
  void DoSave(KORListPtrKORGeometry&, const char*, const KORMKDumpOneLine*) override { ++_NumberOfSaveDone; }
  void DoSave(KORGeometry*, KORGeometry*, const char*, const KORMKDumpOneLine*) override { ++_NumberOfSaveDone; }
  void DoSaveFederator(KORGeometry*, KORGeometry*, KORListPtrKORGeometry&, const char*,
                       const KORMKDumpOneLine*) override
  {
    ++_NumberOfSaveDone;
  }
};

#endif
