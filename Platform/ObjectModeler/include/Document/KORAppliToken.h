#ifndef KORAppliToken_h
#define KORAppliToken_h

class KORUnicodeString;

// The applications known to the session, by alias, with the storage types each of them loads.
class KORAppliToken
{
public:
  KORAppliToken(const KORAppliToken&) = delete;
  KORAppliToken& operator=(const KORAppliToken&) = delete;

  // The token of the application of that alias for storages of that type; null when the alias is
  // unknown or its application does not load that type.
  static const KORAppliToken* GetToken(const KORUnicodeString& iAlias, const KORUnicodeString& iType, int iUnused);
  // Makes the application of the alias load storages of the type (once for each pair).
  static void AddToken(const KORUnicodeString& iAlias, const KORUnicodeString& iType);
  // Forgets every token.
  static void RemoveAllTokens();

private:
  KORAppliToken() = default;
};

#endif
