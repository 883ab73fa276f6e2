var x

y +;
