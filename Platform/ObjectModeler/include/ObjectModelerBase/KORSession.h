#ifndef KORSession_h
#define KORSession_h

#include "KORBaseUnknown_var.h"

#include <string>

// The session of the host: there is none until one is made (Create_Session) and the current one ends
// with its Delete_Session. It records the temporary geometry factory that a library hands it.
class KORSession
{
public:
  KORSession(const KORSession&) = delete;
  KORSession& operator=(const KORSession&) = delete;

  // The current session, null when none.
  static KORSession* GetPtrSession();
  // Makes the current session (the one there is, when there is one already).
  static KORSession* Create_Session(const char* iName);
  // Ends the current session and what it holds.
  static void Delete_Session();

  const std::string& GetName() const { return _name; }
  // Keeps one reference on the factory until the session ends; a later factory replaces it.
  void SetTemporaryFactory(KORBaseUnknown* iFactory) { _temporaryFactory = iFactory; }
  KORBaseUnknown* GetTemporaryFactory() const { return _temporaryFactory; }

private:
  explicit KORSession(const char* iName) : _name(iName ? iName : "") {}
  ~KORSession() = default;

  std::string _name;
  KORBaseUnknown_var _temporaryFactory;
};

#endif
