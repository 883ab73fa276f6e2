var y c k; // initval and endval lines, comments and the warnings.
varexo u e;
varrecur r;
parameters beta;
model;
y = c + k(-1) + e;
c = beta*y(+1);
k = y + u;
end;
initval;
/* before the first value */
c = 1;
/* after c */
k = 10*c(-1) + beta;
r = k + e;
beta = 0.99*c;
k = 11;
end;
endval;
k = 12;
e = 0.5;
end;
initval;
c = 1; y = 2; k = 3; e = 0; u = 0;
end;
