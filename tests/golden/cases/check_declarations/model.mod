// Names declared twice, in one kind or two, and name ranges that do not declare the names as written.
var y k y;
varexo e
  k;
parameters x1000-x1010
  p1-p3 a1b-a3b q8-q12;
model;
y = e + k + x100 + x101 + x102 + x103 + x104 + x105 + x106 + x107 + x108 + x109 + x1010;
y = k(+1);
k = p1 + p2 + p3 + a1 + a2 + a3 + q8 + q9 + q10 + q11 + q12;
end;
