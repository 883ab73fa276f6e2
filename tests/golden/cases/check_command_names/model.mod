// Names in the lists of d_corr, rplot, kor2vec and osr_params that are not declared, and a variable where osr_params wants a parameter; aliases and declared names stay quiet.
var y k;
varexo e;
parameters a b;
periods 5;
model;
y = a*k(-1) + b*e;
k = y;
end;
initval;
y = 1; k = 1; e = 0;
end;
simul;
d_corr y zz;
rplot y, k cap;
kor2vec y=yy k ww=w;
osr_params a, y qq;
