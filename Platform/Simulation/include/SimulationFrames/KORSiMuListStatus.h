#ifndef KORSiMuListStatus_h
#define KORSiMuListStatus_h

#include "KORFeatureExtension.h"

// The status of a simulation list feature ("KORSiMuList") in the commands that use it: whether it is
// temporary (KORISiTemporaryObject; a run-time flag, 0 for a list read from a file) and whether it
// stands on its own (KORISiListSearchable, served only by a list with a name: a list made unnamed
// for another object is not searchable). Kept per feature.
class KORSiMuListStatus : public KORFeatureExtension
{
  KORDeclareClass

public:
  explicit KORSiMuListStatus(KORFeature* iFeature);
  ~KORSiMuListStatus() override;

  // KORISiTemporaryObject.
  void SetTemporary(int iTemporary) { _temporary = iTemporary ? 1 : 0; }
  int IsTemporary() { return _temporary; }
  // KORISiListSearchable.
  const char* GetSearchName();

private:
  int _temporary = 0;
  std::string _name;
};

#endif
