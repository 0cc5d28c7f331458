#include "forms/lists.h"

#include <algorithm>
#include <filesystem>
#include <fnmatch.h>
#include <map>

#include "forms/form.h"
#include "internal.h"
#include "vb/error.h"

namespace forms {

namespace {
[[noreturn]] void RaiseIndex(const std::string& what) {
    vb::Raise(381, "Índice de " + what + " no válido", "forms");
}
[[noreturn]] void RaiseCollectionIndex() { vb::Raise(35600, "Índice fuera de los límites", "forms"); }
[[noreturn]] void RaiseNoElement() { vb::Raise(35601, "No se encontró el elemento", "forms"); }
[[noreturn]] void RaiseDuplicateKey() { vb::Raise(35602, "La clave no es única en la colección", "forms"); }
}  // namespace

// ---------------------------------------------------------------- list and combo

struct ListControl::Impl {
    struct Item {
        std::string text;
        int32_t data = 0;
        bool selected = false;
    };
    std::vector<Item> items;
    int32_t listIndex = -1, newIndex = -1, topIndex = 0;
    bool sorted = false;
    int16_t style = 0, multiSelect = 0;
    std::string text;  // combo edit text
    int32_t selStart = 0, selLength = 0;
    bool locked = false;
};

ListControl::ListControl(Form* owner, std::string name, std::string typeName)
    : Control(owner, std::move(name), std::move(typeName)), d_(std::make_unique<Impl>()) {
    BackColor(vbWindowBackground);
    ForeColor(vbWindowText);
}
ListControl::~ListControl() = default;

std::shared_ptr<void> ListControl::SaveOwn() const { return std::make_shared<Impl>(*d_); }
void ListControl::RestoreOwn(const void* p) { *d_ = *static_cast<const Impl*>(p); }

void ListControl::AddItem(std::string item, int32_t index) {
    Touch();
    auto& it = d_->items;
    if (index > static_cast<int32_t>(it.size()) || index < -1) vb::Raise(vb::err::InvalidCall, "Índice de AddItem no válido", "forms");
    int32_t pos;
    if (d_->sorted) {
        pos = 0;
        while (pos < static_cast<int32_t>(it.size()) && text::CompareNoCase(it[static_cast<size_t>(pos)].text, item) <= 0) ++pos;
    } else {
        pos = index < 0 ? static_cast<int32_t>(it.size()) : index;
    }
    it.insert(it.begin() + pos, Impl::Item{std::move(item), 0, false});
    d_->newIndex = pos;
    if (d_->listIndex >= pos) ++d_->listIndex;
}

void ListControl::RemoveItem(int32_t index) {
    Touch();
    auto& it = d_->items;
    if (index < 0 || index >= static_cast<int32_t>(it.size())) vb::Raise(vb::err::InvalidCall, "Índice de RemoveItem no válido", "forms");
    it.erase(it.begin() + index);
    if (d_->listIndex == index) {
        d_->listIndex = -1;
        if (d_->style == 2) d_->text.clear();  // an editable combo keeps what it shows
    } else if (d_->listIndex > index) {
        --d_->listIndex;
    }
    d_->newIndex = -1;
}

void ListControl::Clear() {
    Touch();
    d_->items.clear();
    d_->listIndex = -1;
    d_->newIndex = -1;
    d_->topIndex = 0;
    d_->text.clear();
}

std::string ListControl::List(int32_t index) const {
    Touch();
    if (index < 0 || index >= static_cast<int32_t>(d_->items.size())) return {};
    return d_->items[static_cast<size_t>(index)].text;
}
void ListControl::List(int32_t index, std::string v) {
    Touch();
    if (index < 0) RaiseIndex("List");
    if (index >= static_cast<int32_t>(d_->items.size())) {
        AddItem(std::move(v));
        return;
    }
    d_->items[static_cast<size_t>(index)].text = std::move(v);
    if (index == d_->listIndex) d_->text = d_->items[static_cast<size_t>(index)].text;
}
int32_t ListControl::ListCount() const { Touch(); return static_cast<int32_t>(d_->items.size()); }
int32_t ListControl::ListIndex() const { Touch(); return d_->listIndex; }
void ListControl::ListIndex(int32_t v) {
    Touch();
    if (v < -1 || v >= static_cast<int32_t>(d_->items.size())) RaiseInvalidValue("ListIndex");
    if (v == d_->listIndex) return;
    d_->listIndex = v;
    if (d_->multiSelect == 0 && d_->style != 1) {
        for (auto& i : d_->items) i.selected = false;
        if (v >= 0) d_->items[static_cast<size_t>(v)].selected = true;
    }
    IndexChanged();
    Fire(Click);
}
int32_t ListControl::ItemData(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(d_->items.size())) RaiseIndex("ItemData");
    return d_->items[static_cast<size_t>(index)].data;
}
void ListControl::ItemData(int32_t index, int32_t v) {
    Touch();
    if (index < 0 || index >= static_cast<int32_t>(d_->items.size())) RaiseIndex("ItemData");
    d_->items[static_cast<size_t>(index)].data = v;
}
int32_t ListControl::NewIndex() const { return d_->newIndex; }
bool ListControl::Sorted() const { return d_->sorted; }
void ListControl::Sorted(bool v) { d_->sorted = v; }
int32_t ListControl::TopIndex() const { return d_->topIndex; }
void ListControl::TopIndex(int32_t v) {
    if (v < 0 || (v > 0 && v >= static_cast<int32_t>(d_->items.size()))) RaiseInvalidValue("TopIndex");
    d_->topIndex = v;
}
int16_t ListControl::Style() const { return d_->style; }
void ListControl::Style(int16_t v) { d_->style = v; }

void ListControl::DefaultKeyDown(int16_t code, int16_t) {
    int32_t n = static_cast<int32_t>(d_->items.size());
    if (n == 0) return;
    if (code == vbKeyDown) ListIndex(std::min(n - 1, d_->listIndex + 1));
    else if (code == vbKeyUp) ListIndex(std::max(0, d_->listIndex - 1));
    else if (code == vbKeyHome) ListIndex(0);
    else if (code == vbKeyEnd) ListIndex(n - 1);
}

ListBox::ListBox(Form* owner, std::string name) : ListControl(owner, std::move(name), "ListBox") {}
int16_t ListBox::MultiSelect() const { return D().multiSelect; }
void ListBox::MultiSelect(int16_t v) {
    if (v < 0 || v > 2) RaiseInvalidValue("MultiSelect");
    D().multiSelect = v;
}
bool ListBox::Selected(int32_t index) const {
    Touch();
    if (index < 0 || index >= static_cast<int32_t>(D().items.size())) RaiseIndex("Selected");
    return D().items[static_cast<size_t>(index)].selected;
}
void ListBox::Selected(int32_t index, bool v) {
    Touch();
    auto& d = D();
    if (index < 0 || index >= static_cast<int32_t>(d.items.size())) RaiseIndex("Selected");
    if (d.multiSelect == 0 && d.style != 1) {
        // A single-selection list: selecting makes the item current, deselecting the
        // current one leaves none. Check-box lists (Style 1) keep a tick per item.
        if (v) ListIndex(index);
        else if (d.listIndex == index) ListIndex(-1);
        return;
    }
    bool changed = d.items[static_cast<size_t>(index)].selected != v;
    d.items[static_cast<size_t>(index)].selected = v;
    d.listIndex = index;
    if (changed) Fire(Click);
}
int32_t ListBox::SelCount() const {
    int32_t n = 0;
    for (auto& i : D().items) n += i.selected ? 1 : 0;
    return n;
}
std::string ListBox::Text() const { return List(ListIndex()); }
std::string ListBox::Displayed() const { return Text(); }
void ListBox::UserClick() {
    // A click lands on the current item; users choose items with choose().
    Control::UserClick();
}

ComboBox::ComboBox(Form* owner, std::string name) : ListControl(owner, std::move(name), "ComboBox") {}
std::string ComboBox::Text() const {
    Touch();
    if (D().style == 2) return List(D().listIndex);
    return D().text;
}
void ComboBox::Text(std::string v) {
    Touch();
    auto& d = D();
    if (d.style == 2) {
        for (size_t i = 0; i < d.items.size(); ++i) {
            if (text::CompareNoCase(d.items[i].text, v) == 0) {
                ListIndex(static_cast<int32_t>(i));
                return;
            }
        }
        if (v.empty() && d.listIndex == -1) return;
        vb::Raise(err::PropertyReadOnly, "La propiedad 'Text' es de sólo lectura", "forms");
    }
    if (v == d.text) return;
    d.text = std::move(v);
    d.selStart = 0;
    d.selLength = 0;
    // The current item follows the text when it names one exactly.
    d.listIndex = -1;
    for (size_t i = 0; i < d.items.size(); ++i)
        if (d.items[i].text == d.text) d.listIndex = static_cast<int32_t>(i);
    Fire(Change);
}
int32_t ComboBox::SelStart() const { return D().selStart; }
void ComboBox::SelStart(int32_t v) {
    if (v < 0) RaiseInvalidValue("SelStart");
    D().selStart = std::min(v, text::Length(Text()));
    D().selLength = 0;
}
int32_t ComboBox::SelLength() const { return D().selLength; }
void ComboBox::SelLength(int32_t v) {
    if (v < 0) RaiseInvalidValue("SelLength");
    D().selLength = std::min(v, text::Length(Text()) - D().selStart);
}
bool ComboBox::Locked() const { return D().locked; }
void ComboBox::Locked(bool v) { D().locked = v; }
void ComboBox::IndexChanged() {
    auto& d = D();
    d.text = d.listIndex >= 0 ? d.items[static_cast<size_t>(d.listIndex)].text : std::string{};
    d.selStart = 0;
    d.selLength = 0;
}
void ComboBox::DefaultChar(int16_t k) {
    auto& d = D();
    if (d.locked) return;
    if (d.style == 2) {
        // A drop-down list jumps to the next item starting with the letter.
        std::string ch = text::Upper(text::FromAnsi(k));
        int32_t n = static_cast<int32_t>(d.items.size());
        for (int32_t step = 1; step <= n; ++step) {
            int32_t i = (d.listIndex + step + n) % n;
            if (text::Upper(d.items[static_cast<size_t>(i)].text).rfind(ch, 0) == 0) {
                ListIndex(i);
                return;
            }
        }
        return;
    }
    auto chars = text::Chars(d.text);
    size_t a = static_cast<size_t>(d.selStart), b = static_cast<size_t>(d.selStart + d.selLength);
    std::string out;
    int32_t caret;
    if (k == vbKeyBack) {
        if (a == b && a > 0) --a;
        if (a == b) return;
        out = text::Join(chars, 0, a) + text::Join(chars, b, chars.size());
        caret = static_cast<int32_t>(a);
    } else if (k < 32) {
        return;
    } else {
        out = text::Join(chars, 0, a) + text::FromAnsi(k) + text::Join(chars, b, chars.size());
        caret = static_cast<int32_t>(a + 1);
    }
    Text(out);
    d.selStart = caret;
}

// ---------------------------------------------------------------- drives, folders, files

DriveListBox::DriveListBox(Form* owner, std::string name) : ListControl(owner, std::move(name), "DriveListBox") {
    AddItem("/");
    ListIndex(0);
}
std::string DriveListBox::Drive() const { return drive_; }
void DriveListBox::Drive(std::string v) {
    if (v == drive_) return;
    drive_ = std::move(v);
    Fire(Change);
}

namespace {
void RequireFolder(const std::string& p) {
    std::error_code ec;
    if (!std::filesystem::is_directory(p, ec)) vb::Raise(vb::err::PathNotFound, "No se encontró la ruta: " + p, "forms");
}
}  // namespace

DirListBox::DirListBox(Form* owner, std::string name) : ListControl(owner, std::move(name), "DirListBox") {}
const std::string& DirListBox::Path() const { return path_; }
void DirListBox::Path(std::string v) {
    Touch();
    RequireFolder(v);
    bool changed = v != path_;
    path_ = std::move(v);
    Clear();
    std::vector<std::string> dirs;
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(path_, ec))
        if (e.is_directory()) dirs.push_back(e.path().string());
    std::sort(dirs.begin(), dirs.end(), [](const std::string& a, const std::string& b) { return text::CompareNoCase(a, b) < 0; });
    for (auto& d : dirs) AddItem(d);
    if (changed) Fire(Change);
}

FileListBox::FileListBox(Form* owner, std::string name) : ListControl(owner, std::move(name), "FileListBox") {}
const std::string& FileListBox::Path() const { return path_; }
void FileListBox::Path(std::string v) {
    Touch();
    RequireFolder(v);
    bool changed = v != path_;
    path_ = std::move(v);
    Refresh();
    if (changed) Fire(PathChange);
}
const std::string& FileListBox::Pattern() const { return pattern_; }
void FileListBox::Pattern(std::string v) {
    bool changed = v != pattern_;
    pattern_ = std::move(v);
    if (!path_.empty()) Refresh();
    if (changed) Fire(PatternChange);
}
std::string FileListBox::FileName() const { return List(ListIndex()); }
void FileListBox::Refresh() {
    Clear();
    if (path_.empty()) return;
    std::vector<std::string> patterns;
    std::string cur;
    for (char c : pattern_) {
        if (c == ';') {
            patterns.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    patterns.push_back(cur);
    std::vector<std::string> files;
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(path_, ec)) {
        if (!e.is_regular_file()) continue;
        std::string n = e.path().filename().string();
        for (auto& p : patterns) {
            std::string pat = p == "*.*" ? "*" : p;
            if (fnmatch(pat.c_str(), n.c_str(), FNM_CASEFOLD) == 0) {
                files.push_back(n);
                break;
            }
        }
    }
    std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) { return text::CompareNoCase(a, b) < 0; });
    for (auto& f : files) AddItem(f);
}

// ---------------------------------------------------------------- list view

std::string ListItem::SubItems(int16_t i) const {
    if (i < 1 || static_cast<size_t>(i) > sub_.size()) return {};
    return sub_[static_cast<size_t>(i) - 1];
}
void ListItem::SubItems(int16_t i, std::string v) {
    if (i < 1) RaiseCollectionIndex();
    if (sub_.size() < static_cast<size_t>(i)) sub_.resize(static_cast<size_t>(i));
    sub_[static_cast<size_t>(i) - 1] = std::move(v);
}

struct ListView::Impl {
    std::vector<std::shared_ptr<ListItem>> items;
    std::vector<std::shared_ptr<ColumnHeader>> columns;
    bool sorted = false, checkboxes = false, multiSelect = false, fullRow = false;
    int16_t sortKey = 0, sortOrder = 0, view = 3;
    Impl() = default;
    Impl(const Impl& o)
        : sorted(o.sorted), checkboxes(o.checkboxes), multiSelect(o.multiSelect), fullRow(o.fullRow),
          sortKey(o.sortKey), sortOrder(o.sortOrder), view(o.view) {
        for (auto& i : o.items) items.push_back(std::make_shared<ListItem>(*i));
        for (auto& c : o.columns) columns.push_back(std::make_shared<ColumnHeader>(*c));
    }
    Impl& operator=(const Impl& o) {
        Impl copy(o);
        items = std::move(copy.items);
        columns = std::move(copy.columns);
        sorted = o.sorted;
        checkboxes = o.checkboxes;
        multiSelect = o.multiSelect;
        fullRow = o.fullRow;
        sortKey = o.sortKey;
        sortOrder = o.sortOrder;
        view = o.view;
        return *this;
    }
};

ListView::ListView(Form* owner, std::string name) : Control(owner, std::move(name), "ListView"), d_(std::make_unique<Impl>()) {
    BackColor(vbWindowBackground);
}
ListView::~ListView() = default;
std::shared_ptr<void> ListView::SaveOwn() const { return std::make_shared<Impl>(*d_); }
void ListView::RestoreOwn(const void* p) { *d_ = *static_cast<const Impl*>(p); }

void ListView::Renumber() {
    for (size_t i = 0; i < d_->items.size(); ++i) d_->items[i]->index_ = static_cast<int32_t>(i + 1);
}

void ListView::Sort() {
    int16_t key = d_->sortKey;
    bool desc = d_->sortOrder == 1;
    std::stable_sort(d_->items.begin(), d_->items.end(), [key, desc](const auto& a, const auto& b) {
        std::string x = key == 0 ? a->Text : a->SubItems(key), y = key == 0 ? b->Text : b->SubItems(key);
        int c = text::CompareNoCase(x, y);
        return desc ? c > 0 : c < 0;
    });
    Renumber();
}

ListItem& ListView::AddItem(int32_t index, std::string key, std::string text) {
    Touch();
    if (!key.empty())
        for (auto& i : d_->items)
            if (i->Key == key) RaiseDuplicateKey();
    int32_t n = static_cast<int32_t>(d_->items.size());
    if (index > n + 1) RaiseCollectionIndex();
    auto item = std::make_shared<ListItem>();
    item->Key = std::move(key);
    item->Text = std::move(text);
    size_t pos = index <= 0 ? d_->items.size() : static_cast<size_t>(index - 1);
    d_->items.insert(d_->items.begin() + static_cast<std::ptrdiff_t>(pos), item);
    Renumber();
    if (d_->sorted) Sort();
    return *item;
}
ListItem& ListView::Item(int32_t index) const {
    if (index < 1 || index > static_cast<int32_t>(d_->items.size())) RaiseCollectionIndex();
    return *d_->items[static_cast<size_t>(index - 1)];
}
ListItem& ListView::Item(std::string_view key) const {
    for (auto& i : d_->items)
        if (i->Key == key) return *i;
    RaiseNoElement();
}
void ListView::RemoveItem(int32_t index) {
    Touch();
    if (index < 1 || index > static_cast<int32_t>(d_->items.size())) RaiseCollectionIndex();
    d_->items.erase(d_->items.begin() + (index - 1));
    Renumber();
}
void ListView::ClearItems() { Touch(); d_->items.clear(); }
int32_t ListView::ItemCount() const { Touch(); return static_cast<int32_t>(d_->items.size()); }
ListItem* ListView::SelectedItem() const {
    for (auto& i : d_->items)
        if (i->Selected) return i.get();
    return nullptr;
}
void ListView::SelectedItem(ListItem* item) {
    if (!d_->multiSelect)
        for (auto& i : d_->items) i->Selected = false;
    if (item) item->Selected = true;
}

ColumnHeader& ListView::AddColumn(int16_t index, std::string key, std::string text, float width, int16_t alignment) {
    auto c = std::make_shared<ColumnHeader>();
    c->Key = std::move(key);
    c->Text = std::move(text);
    c->Width = width;
    c->Alignment = alignment;
    size_t pos = index <= 0 ? d_->columns.size() : std::min(d_->columns.size(), static_cast<size_t>(index - 1));
    d_->columns.insert(d_->columns.begin() + static_cast<std::ptrdiff_t>(pos), c);
    for (size_t i = 0; i < d_->columns.size(); ++i) d_->columns[i]->Index = static_cast<int16_t>(i + 1);
    return *c;
}
ColumnHeader& ListView::Column(int16_t index) const {
    if (index < 1 || index > static_cast<int16_t>(d_->columns.size())) RaiseCollectionIndex();
    return *d_->columns[static_cast<size_t>(index - 1)];
}
void ListView::ClearColumns() { d_->columns.clear(); }
int16_t ListView::ColumnCount() const { return static_cast<int16_t>(d_->columns.size()); }

bool ListView::Sorted() const { return d_->sorted; }
void ListView::Sorted(bool v) {
    d_->sorted = v;
    if (v) Sort();
}
int16_t ListView::SortKey() const { return d_->sortKey; }
void ListView::SortKey(int16_t v) {
    d_->sortKey = v;
    if (d_->sorted) Sort();
}
int16_t ListView::SortOrder() const { return d_->sortOrder; }
void ListView::SortOrder(int16_t v) {
    d_->sortOrder = v;
    if (d_->sorted) Sort();
}
int16_t ListView::View() const { return d_->view; }
void ListView::View(int16_t v) { d_->view = v; }
bool ListView::Checkboxes() const { return d_->checkboxes; }
void ListView::Checkboxes(bool v) { d_->checkboxes = v; }
bool ListView::MultiSelect() const { return d_->multiSelect; }
void ListView::MultiSelect(bool v) { d_->multiSelect = v; }
bool ListView::FullRowSelect() const { return d_->fullRow; }
void ListView::FullRowSelect(bool v) { d_->fullRow = v; }
std::string ListView::Displayed() const {
    ListItem* s = SelectedItem();
    return s ? s->Text : std::string{};
}

void ListView::UserItemClick(int32_t index) {
    ListItem& it = Item(index);
    SelectedItem(&it);
    if (ItemClick) ItemClick(it);
    Control::UserClick();
}
void ListView::UserItemCheck(int32_t index) {
    ListItem& it = Item(index);
    it.Checked = !it.Checked;
    if (ItemCheck) ItemCheck(it);
}
void ListView::UserItemDblClick(int32_t index) {
    UserItemClick(index);
    Fire(DblClick);
}

// ---------------------------------------------------------------- tree view

struct TreeView::Impl {
    std::vector<std::shared_ptr<Node>> nodes;  // in order of addition
    std::map<const Node*, std::vector<Node*>> children;  // nullptr key: roots
    Node* selected = nullptr;
};

TreeView::TreeView(Form* owner, std::string name) : Control(owner, std::move(name), "TreeView"), d_(std::make_unique<Impl>()) {
    BackColor(vbWindowBackground);
}
TreeView::~TreeView() = default;
// Trees are filled at run time; unloading empties them.
std::shared_ptr<void> TreeView::SaveOwn() const { return std::make_shared<int>(0); }
void TreeView::RestoreOwn(const void*) { ClearNodes(); }

Node& TreeView::AddNode(std::string_view relative, int16_t relationship, std::string key, std::string text,
                        std::string image) {
    Touch();
    if (!key.empty())
        for (auto& n : d_->nodes)
            if (n->Key == key) RaiseDuplicateKey();
    Node* rel = relative.empty() ? nullptr : &NodeAt(relative);
    auto node = std::make_shared<Node>();
    node->tree_ = this;
    node->Key = std::move(key);
    node->Text = std::move(text);
    node->Image = std::move(image);
    const Node* parent = nullptr;
    std::vector<Node*>* siblings;
    size_t pos;
    if (!rel) {
        siblings = &d_->children[nullptr];
        pos = relationship == tvwFirst ? 0 : siblings->size();
    } else if (relationship == tvwChild) {
        parent = rel;
        siblings = &d_->children[rel];
        pos = siblings->size();
    } else {
        parent = rel->parent_;
        siblings = &d_->children[parent];
        auto at = std::find(siblings->begin(), siblings->end(), rel);
        size_t relPos = static_cast<size_t>(at - siblings->begin());
        pos = relationship == tvwFirst ? 0 : relationship == tvwLast ? siblings->size()
            : relationship == tvwNext ? relPos + 1 : relPos;
    }
    node->parent_ = const_cast<Node*>(parent);
    siblings->insert(siblings->begin() + static_cast<std::ptrdiff_t>(pos), node.get());
    d_->nodes.push_back(node);
    node->index_ = static_cast<int32_t>(d_->nodes.size());
    return *node;
}

Node& TreeView::NodeAt(int32_t index) const {
    if (index < 1 || index > static_cast<int32_t>(d_->nodes.size())) RaiseCollectionIndex();
    return *d_->nodes[static_cast<size_t>(index - 1)];
}
Node& TreeView::NodeAt(std::string_view key) const {
    for (auto& n : d_->nodes)
        if (n->Key == key) return *n;
    RaiseNoElement();
}

void TreeView::RemoveNode(std::string_view key) {
    Touch();
    Node* target = &NodeAt(key);
    std::vector<Node*> doomed{target};
    for (size_t i = 0; i < doomed.size(); ++i)
        for (Node* c : d_->children[doomed[i]]) doomed.push_back(c);
    auto& sib = d_->children[target->parent_];
    sib.erase(std::remove(sib.begin(), sib.end(), target), sib.end());
    for (Node* n : doomed) {
        d_->children.erase(n);
        if (d_->selected == n) d_->selected = nullptr;
    }
    d_->nodes.erase(std::remove_if(d_->nodes.begin(), d_->nodes.end(),
                                   [&](const std::shared_ptr<Node>& n) {
                                       return std::find(doomed.begin(), doomed.end(), n.get()) != doomed.end();
                                   }),
                    d_->nodes.end());
    for (size_t i = 0; i < d_->nodes.size(); ++i) d_->nodes[i]->index_ = static_cast<int32_t>(i + 1);
}

void TreeView::ClearNodes() {
    d_->nodes.clear();
    d_->children.clear();
    d_->selected = nullptr;
}
int32_t TreeView::NodeCount() const { return static_cast<int32_t>(d_->nodes.size()); }
Node* TreeView::SelectedItem() const { return d_->selected; }
void TreeView::SelectedItem(Node* n) { d_->selected = n; }
std::vector<Node*> TreeView::ChildrenOf(const Node* parent) const {
    auto it = d_->children.find(parent);
    return it == d_->children.end() ? std::vector<Node*>{} : it->second;
}
std::string TreeView::Displayed() const { return d_->selected ? d_->selected->Text : std::string{}; }

void TreeView::UserNodeClick(Node& n) {
    d_->selected = &n;
    if (NodeClick) NodeClick(n);
    Control::UserClick();
}

void Node::Expanded(bool v) {
    if (v == expanded_) return;
    expanded_ = v;
    if (v && tree_->Expand) tree_->Expand(*this);
    if (!v && tree_->Collapse) tree_->Collapse(*this);
}
bool Node::Selected() const { return tree_->SelectedItem() == this; }
void Node::Selected(bool v) {
    if (v) tree_->SelectedItem(this);
    else if (Selected()) tree_->SelectedItem(nullptr);
}
Node* Node::Child() const {
    auto c = tree_->ChildrenOf(this);
    return c.empty() ? nullptr : c.front();
}
Node* Node::Next() const {
    auto s = tree_->ChildrenOf(parent_);
    auto it = std::find(s.begin(), s.end(), this);
    return (it == s.end() || it + 1 == s.end()) ? nullptr : *(it + 1);
}
Node* Node::Previous() const {
    auto s = tree_->ChildrenOf(parent_);
    auto it = std::find(s.begin(), s.end(), this);
    return (it == s.end() || it == s.begin()) ? nullptr : *(it - 1);
}
Node* Node::FirstSibling() const { return tree_->ChildrenOf(parent_).front(); }
Node* Node::LastSibling() const { return tree_->ChildrenOf(parent_).back(); }
Node* Node::Root() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return const_cast<Node*>(n);
}
int32_t Node::Children() const { return static_cast<int32_t>(tree_->ChildrenOf(this).size()); }
std::string Node::FullPath() const {
    return parent_ ? parent_->FullPath() + tree_->PathSeparator + Text : Text;
}

// ---------------------------------------------------------------- image list

struct ImageList::Impl {
    std::vector<std::shared_ptr<ListImage>> images;
};

ImageList::ImageList(Form* owner, std::string name) : Control(owner, std::move(name), "ImageList"), d_(std::make_unique<Impl>()) {
    TabStop(false);
}
ImageList::~ImageList() = default;
ListImage& ImageList::Add(int32_t index, std::string key, std::string picture) {
    if (!key.empty())
        for (auto& i : d_->images)
            if (i->Key == key) RaiseDuplicateKey();
    auto img = std::make_shared<ListImage>();
    img->Key = std::move(key);
    img->Picture = std::move(picture);
    size_t pos = index <= 0 ? d_->images.size() : std::min(d_->images.size(), static_cast<size_t>(index - 1));
    d_->images.insert(d_->images.begin() + static_cast<std::ptrdiff_t>(pos), img);
    for (size_t i = 0; i < d_->images.size(); ++i) d_->images[i]->Index = static_cast<int32_t>(i + 1);
    return *img;
}
ListImage& ImageList::Image(int32_t index) const {
    if (index < 1 || index > static_cast<int32_t>(d_->images.size())) RaiseCollectionIndex();
    return *d_->images[static_cast<size_t>(index - 1)];
}
ListImage& ImageList::Image(std::string_view key) const {
    for (auto& i : d_->images)
        if (i->Key == key) return *i;
    RaiseNoElement();
}
void ImageList::Remove(int32_t index) {
    if (index < 1 || index > static_cast<int32_t>(d_->images.size())) RaiseCollectionIndex();
    d_->images.erase(d_->images.begin() + (index - 1));
    for (size_t i = 0; i < d_->images.size(); ++i) d_->images[i]->Index = static_cast<int32_t>(i + 1);
}
void ImageList::Clear() { d_->images.clear(); }
int32_t ImageList::Count() const { return static_cast<int32_t>(d_->images.size()); }

}  // namespace forms
