% es: Aritmética con is/2: factorial/2 evalúa N - 1 antes de la llamada y N * F1 a la vuelta.
% en: Arithmetic with is/2: factorial/2 evaluates N - 1 before the call and N * F1 on the way back.
factorial(0, 1).
factorial(N, F) :- N > 0, N1 is N - 1, factorial(N1, F1), F is N * F1.
