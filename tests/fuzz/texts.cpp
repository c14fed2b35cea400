// A language's texts come from the resources, the web or its cache, as JSON or XML. Whatever the bytes, reading them
// gives a table or throws, which the loader logs.

#include <stdexcept>

#include "framework/localization/localization_text.h"
#include "tests/fuzz/fuzz.h"

using namespace Qor;
using namespace Qor::Localization;

NUBBA_FUZZ_INPUT(bytes) {
  for (const TextFormat format : {TextFormat::JsonSingleRoot, TextFormat::XmlSingleRoot}) {
    try {
      const auto table = LocalizationText::TryParse(bytes, format);
      Expect(table != nullptr, "a known format gives a table");
      for (const LocalTextData& entry : table->data) {
        Expect(table->Find(entry.key) != nullptr, "every key is found");
        static_cast<void>(table->Get(entry.key, "fallback"));
      }
    } catch (const std::exception&) {
    }
  }
}
