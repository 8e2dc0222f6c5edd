#include "resolucion/cut.h"

namespace resolucion {

cut_list cut_store::new_list() { return &links_.emplace_back(); }

corte* cut_store::insertar_corte(cut_list list) {
  cut_link* end = list;
  while (end->cell) end = end->next;
  end->cell = &cells_.emplace_back();
  end->next = &links_.emplace_back();
  return end->cell;
}

cut_list cut_store::primeros_cortes(cut_list list) {
  if (!has_cells(list) || !has_cells(list->next)) return new_list();
  cut_list head = nullptr;
  cut_link* tail = nullptr;
  for (cut_link* l = list; has_cells(l->next); l = l->next) {
    cut_link* copy = &links_.emplace_back(cut_link{l->cell, nullptr});
    if (tail) tail->next = copy;
    else head = copy;
    tail = copy;
  }
  cut_link* open = list;
  while (open->cell) open = open->next;
  tail->next = open;
  return head;
}

corte* ultimo_corte(cut_list list) {
  corte* last = nullptr;
  for (cut_link* l = list; l->cell; l = l->next) last = l->cell;
  return last;
}

int corta_las_ramas(cut_list list, int owner) {
  corte* last = ultimo_corte(list);
  return last ? last->owner : owner;
}

bool esta_activado(cut_list list, int owner) {
  for (cut_link* l = list; l->cell; l = l->next)
    if (l->cell->activado && l->cell->owner == owner) return true;
  return false;
}

void etiquetar_corte(std::span<corte* const> appended, int numero) {
  for (corte* c : appended)
    if (c->owner == 0) c->owner = numero;
}

}  // namespace resolucion
