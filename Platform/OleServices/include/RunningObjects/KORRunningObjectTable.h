#ifndef KORRunningObjectTable_h
#define KORRunningObjectTable_h

#include <string>
#include <vector>

// The table of running objects, recorded only: a registration keeps the name and the object it was
// given until it is revoked. Nothing is published to other processes.
class KORRunningObjectTable
{
public:
  struct Registration
  {
    unsigned long cookie;
    std::string name;
    const void* object;
  };

  // A cookie (never 0) for a non-empty name; 0 and nothing recorded for an empty one.
  unsigned long Register(const std::string& iName, const void* iObject);
  // 1 when the cookie was registered, 0 otherwise.
  int Revoke(unsigned long iCookie);
  // Revokes every registration of the object; answers how many there were.
  int RevokeObject(const void* iObject);
  int IsRunning(const std::string& iName) const;
  const std::vector<Registration>& GetRegistrations() const { return _registrations; }

private:
  std::vector<Registration> _registrations;
  unsigned long _lastCookie = 0;
};

#endif
