// The working copies of an editor: one per record of its kind, each kept next to a second copy as
// it was made, so that OK writes back through the setters only the fields the user changed and a
// field the panel's reply changed meanwhile is not overwritten with its old value.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

template <class T>
class KopieRobocze {
public:
    // Copies the fields of `z` that differ from `wzor` into `cel` through the setters.
    using Przepisz = void (*)(const T& z, const T& wzor, T& cel);

    // Copies records 0..liczba-1: `nowy(i)` makes a fresh record i (a std::unique_ptr; also the
    // pattern the fields are compared with), `zywy(i)` is the live record i.
    template <class Nowy, class Zywy>
    void utworz(int liczba, Przepisz przepiszPola, Nowy nowy, Zywy zywy) {
        przepisz = przepiszPola;
        kopie.reserve(static_cast<std::size_t>(std::max(liczba, 0)));
        poczatkowe.reserve(static_cast<std::size_t>(std::max(liczba, 0)));
        for (int i = 0; i < liczba; ++i) {
            const std::unique_ptr<T> wzor = nowy(i);
            std::unique_ptr<T> k = nowy(i);
            przepisz(zywy(i), *wzor, *k);
            // Made from the live record the same way, so it holds just what the copy holds.
            std::unique_ptr<T> p = nowy(i);
            przepisz(zywy(i), *wzor, *p);
            kopie.push_back(std::move(k));
            poczatkowe.push_back(std::move(p));
        }
    }

    // Copy `i`, none past the last.
    T* kopia(int i) const {
        return i >= 0 && i < static_cast<int>(kopie.size())
                   ? kopie[static_cast<std::size_t>(i)].get()
                   : nullptr;
    }

    // OK: the changed fields of each copy into the live record `zywy(i)`.
    template <class Zywy>
    void zapisz(Zywy zywy) const {
        for (std::size_t i = 0; i < kopie.size(); ++i)
            przepisz(*kopie[i], *poczatkowe[i], zywy(static_cast<int>(i)));
    }

private:
    Przepisz przepisz = nullptr;
    std::vector<std::unique_ptr<T>> kopie;
    std::vector<std::unique_ptr<T>> poczatkowe;
};
