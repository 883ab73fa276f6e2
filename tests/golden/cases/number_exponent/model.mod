// Digits followed directly by an exponent are one number (1e-3 as 1.0e-3), also beside a shock named e or e5 and at a line's end.
var y c;
varexo e e5;
parameters a;
a = 0.5;
model;
y = 0.5*y(-1) + 1e-3 + e + 2E5*e5 - 1d-2;
c = a*c(-1) + 0.25*y + 0.125*y(-1) + 0.0625*y(1) + 0.03125*e + 12345678e-3*e5 + 1e;
end;
initval;
y = 2e-3;
c = 1e5 + e5;
end;
shocks;
var e;
stderr 1e-3;
var e5 = 2d-4;
end;
steady;
