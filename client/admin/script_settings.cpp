// The script editor's colour slots and display options in the per-user settings store.
#include "admin/script_settings.h"

#include "platform/numbers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include <optional>
#include <string>

namespace ov {

std::array<EditorColorRec, kEditorColorSlots> EditorColors{};

const std::array<EditorColorRec, kEditorColorSlots> kEditorColorDefaults = {{
    {0, 65535, 0},
    {16777215, 32768, 2},
    {0, 16777215, 0},
    {0, 16777215, 0},
    {0, 16777152, 0},
    {16777215, 16711680, 1},
    {0, 8421504, 0},
    {8421504, 16777215, 0},
    {16777215, 0, 0},
    {16777215, 255, 0},
    {16777215, 16711680, 0},
    {16777215, 12583104, 0},
    {16777215, 128, 1},
    {16777215, 255, 0},
    {16777215, 16711680, 0},
    {16777215, 0, 1},
    {16777215, 0, 0},
    {0, 16777215, 0},
    {0, 8388736, 0},
    {0, 8388736, 0},
}};

// Every index 0 to 30 is driven by exactly one slot part; where a slot drives
// two, B goes to the even index (a foreground) and A to the odd one (its
// background).
const std::array<EditorColorTarget, kEditorColorSlots> kEditorColorTargets = {{
    {2, 3},
    {14, 15},
    {28, -1},
    {29, -1},
    {30, -1},
    {8, 9},
    {1, -1},
    {26, 27},
    {6, 7},
    {10, 11},
    {12, 13},
    {16, 17},
    {22, 23},
    {20, 21},
    {24, 25},
    {18, 19},
    {4, 5},
    {0, -1},
    {-1, -1},
    {-1, -1},
}};

namespace {

constexpr const char *kSection = "EditOptions";

struct OptionDefault {
    const char *key;
    int value;
};
constexpr std::array<OptionDefault, 5> kOptionDefaults = {{
    {"Highlight", 1},
    {"linenumber", 1},
    {"leftmargin", 1},
    {"whitespace", 0},
    {"smoothscroll", 1},
}};

// The store under the program's name (the executable's name without its
// extension), opened on the section.
class EditorStore {
public:
    EditorStore()
        : settings_(QSettings::UserScope, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName())
    {
        settings_.beginGroup(kSection);
    }
    QSettings *operator->() { return &settings_; }

private:
    QSettings settings_;
};

QString ColorKey(int slot, char part)
{
    return QStringLiteral("c%1%2").arg(slot).arg(QChar(part));
}

std::optional<int32_t> ReadValue(EditorStore &store, const QString &key)
{
    const std::string text = store->value(key, QStringLiteral("0")).toString().toStdString();
    return StrictTo<int32_t>(text);
}

} // namespace

void SaveDefaultEditorColors()
{
    // Writing the store is most of the editor's opening: it is written only
    // when a key is missing, not at every opening.
    EditorStore store;
    bool changed = false;
    for (int i = 0; i < kEditorColorSlots; ++i) {
        const EditorColorRec &d = kEditorColorDefaults[i];
        for (const auto &[part, value] : {std::pair{'a', d.A}, std::pair{'b', d.B}, std::pair{'c', d.C}})
            if (!store->contains(ColorKey(i, part))) {
                store->setValue(ColorKey(i, part), QString::number(value));
                changed = true;
            }
    }
    if (store->value("Saved").toString() != QStringLiteral("1")) {
        store->setValue("Saved", QStringLiteral("1"));
        changed = true;
    }
    if (changed)
        store->sync();
}

void LoadEditorColors()
{
    EditorStore store;
    for (int i = 0; i < kEditorColorSlots; ++i)
        for (int32_t EditorColorRec::*part : {&EditorColorRec::A, &EditorColorRec::B, &EditorColorRec::C}) {
            const char letter = part == &EditorColorRec::A ? 'a' : part == &EditorColorRec::B ? 'b' : 'c';
            const std::optional<int32_t> v = ReadValue(store, ColorKey(i, letter));
            if (!v)
                return;
            EditorColors[i].*part = *v;
        }
}

int EditorOption(std::string_view key)
{
    int fallback = 0;
    for (const OptionDefault &o : kOptionDefaults)
        if (key == o.key)
            fallback = o.value;
    EditorStore store;
    const QString name = QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
    if (!store->contains(name))
        return fallback;
    // A Boolean word reads as the old settings store read it; anything else
    // that is no number takes the default.
    const QString text = store->value(name).toString().trimmed();
    if (text.compare("true", Qt::CaseInsensitive) == 0)
        return 1;
    if (text.compare("false", Qt::CaseInsensitive) == 0)
        return 0;
    return StrictTo<int32_t>(text.toStdString()).value_or(fallback);
}

} // namespace ov
