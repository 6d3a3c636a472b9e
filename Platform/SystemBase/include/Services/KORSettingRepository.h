#ifndef KORSettingRepository_h
#define KORSettingRepository_h

#include <map>
#include <string>

class KORString;
class KORUnicodeString;

// A named set of user settings: typed values under keys. Values written stay in the repository until
// SaveRepository puts them in its file, "<name>.txt" (UTF-8 lines "key<TAB>type<TAB>value", tabs,
// line ends and backslashes escaped) in the settings folder. Commit marks the values as the ones
// Rollback comes back to. Repositories live for the process: GetRepository answers the same object
// for a name, and a change of folder reads them again from the new one.
class KORSettingRepository
{
public:
  // The repository of a name (letters, digits, "_", "-", "."; no path), null for another name.
  static KORSettingRepository* GetRepository(const char* iName);
  // The folder of the repositories' files (a test chooses its own); empty when none is set, where
  // nothing is read and a save fails. At load it is the environment's "KOR_SETTINGS_FOLDER".
  static void SetFolder(const char* iFolder);
  static std::string GetFolder();

  const char* GetName() const { return _name.c_str(); }

  // 1 with the value when the key holds one of this type, else 0 with the output untouched. Text
  // types read each other.
  int ReadSetting(const char* iKey, KORString& oValue) const;
  int ReadSetting(const char* iKey, KORUnicodeString& oValue) const;
  int ReadSetting(const char* iKey, int& oValue) const;
  int ReadSetting(const char* iKey, double& oValue) const;
  // 1 when written; 0 for a null or empty key.
  int WriteSetting(const char* iKey, const KORString& iValue);
  int WriteSetting(const char* iKey, const KORUnicodeString& iValue);
  int WriteSetting(const char* iKey, int iValue);
  int WriteSetting(const char* iKey, double iValue);
  // Whether the key holds a value, of the type named ("KORString", "KORUnicodeString", "int",
  // "double") when one is given.
  bool IsPresent(const char* iKey, const char* iType = nullptr) const;
  void RemoveSetting(const char* iKey);

  // Writes the file durably: 1 when saved, 0 or a negative error number when not (no folder, a
  // refused or failed write); the former file is then left as it was.
  int SaveRepository();
  int Commit();
  int Rollback();

  // Reads the file again, dropping what was not saved.
  void Reload();

  struct Value
  {
    std::string type;
    std::string text;
    friend bool operator==(const Value&, const Value&) = default;
  };

  explicit KORSettingRepository(const std::string& iName);
  KORSettingRepository(const KORSettingRepository&) = delete;
  KORSettingRepository& operator=(const KORSettingRepository&) = delete;

private:
  const Value* Find(const char* iKey) const;
  int Write(const char* iKey, const char* iType, const std::string& iText);

  std::string _name;
  std::map<std::string, Value> _values;
  std::map<std::string, Value> _committed;
};

#endif
