// belvrano._belvrano: the C interface <belvrano/belvrano.h> for Python. One text per call, or a
// whole column per call, walked here in C++: ints and strs are read without Python's help, an int
// NumPy array through its buffer without a Python object per item, and the engine runs on chunks
// of texts with the GIL released. Every rule of wording stays in the engine; what a Python value
// means as a text is belvrano._text's, which this module calls for any other value.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "number/belvrano.h"

namespace {

PyObject *Fehler = nullptr;  // belvrano.Fehler

using Function = belvrano_status (*)(const char *, size_t, const belvrano_optionen *, char *, size_t, size_t *);
constexpr Function Functions[] = {belvrano_zahlwort, belvrano_rechtschreibung, belvrano_betrag, belvrano_ordnungszahl,
                                  belvrano_jahr,     belvrano_ziffern,         belvrano_zahl};
constexpr int FormCount = sizeof Functions / sizeof Functions[0];

// Texts per call of belvrano_stapel, and the room for their results (a call stops when it is full).
constexpr Py_ssize_t Chunk = 4096;
constexpr std::size_t OutputRoom = 1 << 18;

bool ReadForm(int form) {
    if (form >= 0 && form < FormCount)
        return true;
    PyErr_SetString(PyExc_ValueError, "unbekannte Form");
    return false;
}

// The options of the tuple (schweiz, zwo, gross, genus, fall, artikel, endung, waehrung, cent);
// the strings live as long as the tuple.
bool ReadOptions(PyObject *tuple, belvrano_optionen &options) {
    if (!PyTuple_Check(tuple) || PyTuple_GET_SIZE(tuple) != 9) {
        PyErr_SetString(PyExc_TypeError, "Optionen: ein Tupel aus 9 Werten erwartet");
        return false;
    }
    int *flags[] = {&options.schweiz, &options.zwo, &options.gross};
    for (int i = 0; i < 3; ++i) {
        const int flag = PyObject_IsTrue(PyTuple_GET_ITEM(tuple, i));
        if (flag < 0)
            return false;
        *flags[i] = flag;
    }
    const char **texts[] = {&options.genus,  &options.fall,     &options.artikel,
                            &options.endung, &options.waehrung, &options.cent};
    for (int i = 0; i < 6; ++i) {
        PyObject *item = PyTuple_GET_ITEM(tuple, 3 + i);
        if (item == Py_None) {
            *texts[i] = nullptr;
        } else if (PyUnicode_Check(item)) {
            *texts[i] = PyUnicode_AsUTF8(item);
            if (*texts[i] == nullptr)
                return false;
        } else {
            PyErr_SetString(PyExc_TypeError, "eine Option ist ein str oder None");
            return false;
        }
    }
    return true;
}

PyObject *Decode(const char *text, std::size_t length) {
    return PyUnicode_DecodeUTF8(text, static_cast<Py_ssize_t>(length), "replace");
}

// Raises belvrano.Fehler with reason (a str); entry is the item's place in a column, or -1.
void Raise(PyObject *reason, Py_ssize_t entry) {
    PyObject *message =
        entry < 0 ? (Py_INCREF(reason), reason) : PyUnicode_FromFormat("Eintrag %zd: %U", entry, reason);
    if (message == nullptr)
        return;
    PyObject *error = PyObject_CallOneArg(Fehler, message);
    Py_DECREF(message);
    if (error == nullptr)
        return;
    PyObject *place = entry < 0 ? (Py_INCREF(Py_None), Py_None) : PyLong_FromSsize_t(entry);
    if (place != nullptr && PyObject_SetAttrString(error, "grund", reason) == 0 &&
        PyObject_SetAttrString(error, "eintrag", place) == 0)
        PyErr_SetObject(Fehler, error);
    Py_XDECREF(place);
    Py_DECREF(error);
}

void RaiseText(const char *reason, std::size_t length, Py_ssize_t entry) {
    PyObject *text = Decode(reason, length);
    if (text != nullptr) {
        Raise(text, entry);
        Py_DECREF(text);
    }
}

// eins(form, wert, optionen, zu_text) -> str: the form of one value (a str, an int, or what
// zu_text(wert, form) makes a text of); belvrano.Fehler with the reason when refused.
PyObject *One(PyObject *, PyObject *const *args, Py_ssize_t nargs) {
    if (nargs != 4 || !PyLong_Check(args[0])) {
        PyErr_SetString(PyExc_TypeError, "eins(form, wert, optionen, zu_text)");
        return nullptr;
    }
    const int form = PyLong_AsLong(args[0]);
    belvrano_optionen options{};
    if (!ReadForm(form) || !ReadOptions(args[2], options))
        return nullptr;
    PyObject *value = args[1];
    char digits[24];
    const char *text = nullptr;
    Py_ssize_t length = 0;
    PyObject *made = nullptr;
    int overflow = 0;
    long long number = -1;
    // Words are read from a str only: an int for them goes to zu_text, which refuses it.
    if (form != BELVRANO_FORM_ZAHL && PyLong_CheckExact(value) &&
        (number = PyLong_AsLongLongAndOverflow(value, &overflow)) >= 0 && overflow == 0) {
        char *at = digits + sizeof digits;
        unsigned long long rest = static_cast<unsigned long long>(number);
        do {
            *--at = static_cast<char>('0' + rest % 10);
            rest /= 10;
        } while (rest != 0);
        text = at;
        length = digits + sizeof digits - at;
    } else {
        if (PyErr_Occurred())
            return nullptr;
        if (PyUnicode_CheckExact(value)) {
            made = value;
            Py_INCREF(made);
        } else {
            made = PyObject_CallFunction(args[3], "Oi", value, form);
            if (made == nullptr)
                return nullptr;
            if (!PyUnicode_Check(made)) {
                Py_DECREF(made);
                PyErr_SetString(PyExc_TypeError, "zu_text gibt keinen str");
                return nullptr;
            }
        }
        text = PyUnicode_AsUTF8AndSize(made, &length);
        if (text == nullptr) {
            Py_DECREF(made);
            return nullptr;
        }
    }
    char out[BELVRANO_AUSGABE_MAX];
    std::size_t written = 0;
    const belvrano_status status =
        Functions[form](text, static_cast<std::size_t>(length), &options, out, sizeof out, &written);
    Py_XDECREF(made);
    if (status == BELVRANO_OK)
        return Decode(out, written);
    RaiseText(out, written, -1);
    return nullptr;
}

// Writes the decimal digits of value to packed.
void AppendDigits(std::string &packed, unsigned long long value) {
    char digits[24];
    char *at = digits + sizeof digits;
    do {
        *--at = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    packed.append(at, static_cast<std::size_t>(digits + sizeof digits - at));
}

// Items of an integer array, read through the buffer protocol.
struct IntegerArray {
    const char *data = nullptr;
    Py_ssize_t itemsize = 0;
    bool is_signed = false;

    // Whether view is a one-dimensional array of integers of this machine's byte order.
    bool Take(const Py_buffer &view) {
        if (view.ndim != 1 || view.format == nullptr)
            return false;
        const char *format = view.format;
        if (*format == '@' || *format == '=' || *format == '<')
            ++format;
        if (format[0] == '\0' || format[1] != '\0' || std::strchr("bhilqBHILQ", format[0]) == nullptr)
            return false;
        if (view.itemsize != 1 && view.itemsize != 2 && view.itemsize != 4 && view.itemsize != 8)
            return false;
        data = static_cast<const char *>(view.buf);
        itemsize = view.itemsize;
        is_signed = std::strchr("bhilq", format[0]) != nullptr;
        return true;
    }
    long long Signed(Py_ssize_t i) const { return Item<std::int8_t, std::int16_t, std::int32_t, std::int64_t>(i); }
    unsigned long long Unsigned(Py_ssize_t i) const {
        return Item<std::uint8_t, std::uint16_t, std::uint32_t, std::uint64_t>(i);
    }

private:
    template <typename Int>
    static Int Load(const char *at) {
        Int value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    // Item i, read as the type of its size.
    template <typename I8, typename I16, typename I32, typename I64>
    I64 Item(Py_ssize_t i) const {
        const char *at = data + i * itemsize;
        switch (itemsize) {
        case 1:
            return Load<I8>(at);
        case 2:
            return Load<I16>(at);
        case 4:
            return Load<I32>(at);
        default:
            return Load<I64>(at);
        }
    }
};

// One column's call: its texts chunk by chunk, the engine's results into a list.
class Column {
public:
    Column(int form, const belvrano_optionen &options, bool empty_on_error, PyObject *to_text, PyObject *to_number)
        : form_(form), options_(options), empty_on_error_(empty_on_error), to_text_(to_text), to_number_(to_number) {
        output_.resize(OutputRoom);
    }
    ~Column() {
        Clear();
        for (PyObject *words : small_)
            Py_XDECREF(words);
    }

    // The text of item (a new reference) into the chunk; false with a Python error to give up.
    bool Add(PyObject *item) {
        if (form_ != BELVRANO_FORM_ZAHL && PyLong_CheckExact(item)) {
            int overflow = 0;
            const long long value = PyLong_AsLongLongAndOverflow(item, &overflow);
            if (overflow == 0 && value >= 0) {
                return AddNumber(static_cast<unsigned long long>(value));
            }
            if (overflow > 0)
                return AddStr(PyObject_Str(item));
            if (overflow == 0 && value == -1 && PyErr_Occurred())
                return false;
        } else if (PyUnicode_CheckExact(item)) {
            Py_INCREF(item);
            return AddStr(item);
        }
        // Any other value, and negative ints: belvrano._text says what text it is, or why none.
        PyObject *text = PyObject_CallFunction(to_text_, "Oi", item, form_);
        if (text != nullptr)
            return AddStr(text);
        if (!PyErr_ExceptionMatches(Fehler))
            return false;
        PyObject *type, *value, *traceback;
        PyErr_Fetch(&type, &value, &traceback);
        PyErr_NormalizeException(&type, &value, &traceback);
        PyObject *reason = value != nullptr ? PyObject_Str(value) : nullptr;
        Py_XDECREF(type);
        Py_XDECREF(value);
        Py_XDECREF(traceback);
        if (reason == nullptr)
            return false;
        return Close(reason);
    }
    bool AddSigned(long long value) {
        if (value >= 0)
            return AddNumber(static_cast<unsigned long long>(value));
        PyObject *number = PyLong_FromLongLong(value);
        if (number == nullptr)
            return false;
        const bool added = Add(number);
        Py_DECREF(number);
        return added;
    }
    bool AddUnsigned(unsigned long long value) { return AddNumber(value); }

    Py_ssize_t Pending() const { return static_cast<Py_ssize_t>(refused_.size()); }

    // Words the chunk into results from place first on; false with a Python error.
    bool Flush(PyObject *results, Py_ssize_t first) {
        const std::size_t count = refused_.size();
        std::size_t done_total = 0;
        status_.resize(count);
        output_limits_.resize(count + 1);
        while (done_total < count) {
            std::size_t done = 0;
            belvrano_status status;
            Py_BEGIN_ALLOW_THREADS status = belvrano_stapel(
                static_cast<belvrano_form>(form_), packed_.data(), limits_.data() + done_total, count - done_total,
                &options_, output_.data(), output_.size(), output_limits_.data(), status_.data() + done_total, &done);
            Py_END_ALLOW_THREADS if (status == BELVRANO_UNGUELTIG) {
                RaiseText(output_.data(), std::strlen(output_.data()), -1);
                return false;
            }
            for (std::size_t k = 0; k < done; ++k) {
                const std::size_t i = done_total + k;
                const char *text = output_.data() + output_limits_[k];
                const std::size_t length = output_limits_[k + 1] - output_limits_[k] - 1;
                PyObject *result = nullptr;
                if (refused_[i] != nullptr || status_[i] != BELVRANO_OK) {
                    if (!empty_on_error_) {
                        if (refused_[i] != nullptr)
                            Raise(refused_[i], first + static_cast<Py_ssize_t>(i));
                        else
                            RaiseText(text, length, first + static_cast<Py_ssize_t>(i));
                        return false;
                    }
                    if (to_number_ != Py_None) {
                        Py_INCREF(Py_None);
                        result = Py_None;
                    } else {
                        result = PyUnicode_New(0, 0);
                    }
                } else if (small_value_[i] >= 0 && small_[small_value_[i]] != nullptr) {
                    result = small_[small_value_[i]];
                    Py_INCREF(result);
                } else if (to_number_ == Py_None) {
                    result = Decode(text, length);
                    if (result != nullptr && small_value_[i] >= 0) {
                        Py_INCREF(result);
                        small_[small_value_[i]] = result;
                    }
                } else if (std::memchr(text, ',', length) == nullptr) {
                    result = PyLong_FromString(text, nullptr, 10);
                } else {
                    PyObject *digits = Decode(text, length);
                    result = digits != nullptr ? PyObject_CallOneArg(to_number_, digits) : nullptr;
                    Py_XDECREF(digits);
                }
                if (result == nullptr)
                    return false;
                PyList_SET_ITEM(results, first + static_cast<Py_ssize_t>(i), result);
            }
            done_total += done;
        }
        Clear();
        return true;
    }

private:
    // A number of a column; the words of one below Small are made once per call and shared, as a
    // column of amounts or counts has the same small numbers again and again.
    static constexpr unsigned long long Small = 10000;
    bool AddNumber(unsigned long long value) {
        AppendDigits(packed_, value);
        if (value < Small && to_number_ == Py_None) {
            if (small_.empty())
                small_.assign(Small, nullptr);
            return Close(nullptr, static_cast<int>(value));
        }
        return Close(nullptr);
    }
    // The text of str (a new reference, or nullptr with an error) into the chunk.
    bool AddStr(PyObject *str) {
        if (str == nullptr)
            return false;
        Py_ssize_t length = 0;
        const char *text = PyUnicode_AsUTF8AndSize(str, &length);
        if (text == nullptr) {
            Py_DECREF(str);
            if (!PyErr_ExceptionMatches(PyExc_UnicodeError))
                return false;
            PyErr_Clear();
            return Close(PyUnicode_FromString("ungültiger Text: kein gültiges Unicode"));
        }
        packed_.append(text, static_cast<std::size_t>(length));
        Py_DECREF(str);
        return Close(nullptr);
    }
    // Ends the item's text; reason (a new reference) when the item was refused before the engine.
    bool Close(PyObject *reason, int small_value = -1) {
        limits_.push_back(packed_.size());
        refused_.push_back(reason);
        small_value_.push_back(small_value);
        return true;
    }
    void Clear() {
        for (PyObject *reason : refused_)
            Py_XDECREF(reason);
        refused_.clear();
        small_value_.clear();
        packed_.clear();
        limits_.assign(1, 0);
    }

    int form_;
    belvrano_optionen options_;
    bool empty_on_error_;
    PyObject *to_text_;
    PyObject *to_number_;
    std::string packed_;
    std::vector<std::size_t> limits_{0};
    std::vector<PyObject *> refused_;
    std::vector<int> small_value_;
    std::vector<PyObject *> small_;
    std::vector<char> output_;
    std::vector<std::size_t> output_limits_;
    std::vector<unsigned char> status_;
};

// stapel(form, werte, optionen, leer, zu_text, zu_zahl) -> list: the form of every value, in order.
// leer: a refused value gives "" (None for numbers) instead of belvrano.Fehler; zu_text(wert, form)
// gives the text of a value that is neither int nor str; zu_zahl is None for words, or makes the
// number of digits with a decimal comma (int() for the others).
PyObject *Batch(PyObject *, PyObject *const *args, Py_ssize_t nargs) {
    if (nargs != 6 || !PyLong_Check(args[0])) {
        PyErr_SetString(PyExc_TypeError, "stapel(form, werte, optionen, leer, zu_text, zu_zahl)");
        return nullptr;
    }
    const int form = PyLong_AsLong(args[0]);
    belvrano_optionen options{};
    if (!ReadForm(form) || !ReadOptions(args[2], options))
        return nullptr;
    const int empty = PyObject_IsTrue(args[3]);
    if (empty < 0)
        return nullptr;
    Column column(form, options, empty != 0, args[4], args[5]);
    PyObject *values = args[1];

    Py_buffer view;
    if (form != BELVRANO_FORM_ZAHL && PyObject_CheckBuffer(values) && !PyBytes_Check(values) &&
        !PyByteArray_Check(values) && PyObject_GetBuffer(values, &view, PyBUF_FORMAT | PyBUF_C_CONTIGUOUS) == 0) {
        IntegerArray array;
        if (array.Take(view)) {
            const Py_ssize_t count = view.shape[0];
            PyObject *results = PyList_New(count);
            for (Py_ssize_t i = 0; results != nullptr && i < count; ++i) {
                const bool added =
                    array.is_signed ? column.AddSigned(array.Signed(i)) : column.AddUnsigned(array.Unsigned(i));
                if (!added || ((column.Pending() == Chunk || i + 1 == count) &&
                               !column.Flush(results, i + 1 - column.Pending()))) {
                    Py_CLEAR(results);
                }
            }
            PyBuffer_Release(&view);
            return results;
        }
        PyBuffer_Release(&view);
    }
    PyErr_Clear();
    PyObject *sequence = PySequence_Fast(values, "die Werte sind keine Folge");
    if (sequence == nullptr)
        return nullptr;
    const Py_ssize_t count = PySequence_Fast_GET_SIZE(sequence);
    PyObject **items = PySequence_Fast_ITEMS(sequence);
    PyObject *results = PyList_New(count);
    for (Py_ssize_t i = 0; results != nullptr && i < count; ++i) {
        if (!column.Add(items[i]) ||
            ((column.Pending() == Chunk || i + 1 == count) && !column.Flush(results, i + 1 - column.Pending()))) {
            Py_CLEAR(results);
        }
    }
    Py_DECREF(sequence);
    return results;
}

PyMethodDef Methods[] = {
    {"eins", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(One)), METH_FASTCALL,
     "eins(form, wert, optionen, zu_text) -> str"},
    {"stapel", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(Batch)), METH_FASTCALL,
     "stapel(form, werte, optionen, leer, zu_text, zu_zahl) -> list"},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef Module = {PyModuleDef_HEAD_INIT,
                      "_belvrano",
                      "Die C-Schnittstelle von Belvrano für Python.",
                      -1,
                      Methods,
                      nullptr,
                      nullptr,
                      nullptr,
                      nullptr};

}  // namespace

PyMODINIT_FUNC PyInit__belvrano() {
    PyObject *module = PyModule_Create(&Module);
    if (module == nullptr)
        return nullptr;
    Fehler = PyErr_NewExceptionWithDoc(
        "belvrano.Fehler",
        "Ein Wert, den Belvrano nicht umwandelt. str(fehler) ist der Grund auf Deutsch (bei einer Spalte mit\n"
        "\"Eintrag N: \" davor), fehler.grund der Grund allein, fehler.eintrag die Stelle in der Spalte oder None.",
        PyExc_ValueError, nullptr);
    if (Fehler == nullptr || PyModule_AddObjectRef(module, "Fehler", Fehler) < 0) {
        Py_DECREF(module);
        return nullptr;
    }
    return module;
}
