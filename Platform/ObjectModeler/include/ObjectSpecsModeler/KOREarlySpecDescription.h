#ifndef KOREarlySpecDescription_h
#define KOREarlySpecDescription_h

#include <string>
#include <vector>

// The description of an early-spec feature type: its attributes, and for each the values its early
// data holds (type code, a flag, the value's name, whether it is a list).
class KOREarlySpecDescription
{
public:
  struct Value
  {
    std::string attribute;
    int type;
    int flag;
    std::string name;
    int isList;
  };

  void AddAttributeName(const char* iAttribute);
  void AddValueDescription(const char* iAttribute, int iType, int iFlag, const char* iName, int iIsList);
  const std::vector<std::string>& GetAttributeNames() const { return _attributes; }
  const std::vector<Value>& GetValues() const { return _values; }
  // Null when no value has that name.
  const Value* FindValue(const char* iName) const;

private:
  std::vector<std::string> _attributes;
  std::vector<Value> _values;
};

#endif
